/*
 * Checks the level parser from three sides. A small picture is parsed and its geometry compared, a
 * table of broken texts must each fail with a message that names file and line, and the shipped
 * levels must introduce each catalogue item where the catalogue says. The first two work on text
 * in memory, while the last reads the asset directory.
 */
#include "scenes/world/level_file.h"

#include "scenes/progression.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

TEST(LevelFile, PlacesPicturesCentredAndOneBehindAnother) {
    const LevelPlan plan = ParseLevel(
        "difficulty hard # a remark\r\nkey 1 jelly red\nslice 2\n|  <1>\n|   !\n|  ===\n", "a/07_x.level");
    EXPECT_EQ(plan.name, "07_x");
    EXPECT_EQ(plan.difficulty, Difficulty::Hard);
    ASSERT_EQ(plan.cubes.size(), 2u);
    // The platform's top is at y = 2 and the post row fills 2 to 3, so the beam above is centred
    // at 3.5. Two slices span z from -1 to 1, which puts the first centre at -0.5.
    EXPECT_EQ(plan.cubes[0].block.centre, Vec3(0, 3.5f, -0.5f));
    EXPECT_EQ(plan.cubes[1].block.size, Vec3(3, 1, 1));
    EXPECT_EQ(plan.cubes[1].style.kind, Looks::CubeKind::Jelly);
    EXPECT_EQ(plan.posts.size(), 2u);
    ASSERT_EQ(plan.platforms.size(), 1u);
    EXPECT_EQ(plan.platforms[0].block.High(), Vec3(1.5f, 2, 1.25f));
}

TEST(LevelFile, NamesTheFileAndLineOfAMistake) {
    const struct {
        std::string text, message;
    } cases[] = {
        {"", "bad.level:1: the level has no cubes"},
        {"\n|W", "bad.level:2: a picture must follow"},
        {"gravity 3", "bad.level:1: unknown setting 'gravity'"},
        {"spin " + std::string(1'000, '9'), "bad.level:1: '99999"},
        {"\n\ndifficulty easy", "bad.level:3: unknown difficulty 'easy'"},
        {"shield 1 2", "bad.level:1: wrong number of values"},
        {"spin 1e99", "bad.level:1: '1e99' is not a number from"},
        {"slice 99999999999", "bad.level:1: depths are"},
        {"key = wood", "bad.level:1: '=' cannot be"},
        {"slice\n|WZ\n|==", "bad.level:2: 'Z' is not a cube"},
        {"slice\n|<<W>\n|=====", "bad.level:2: a beam needs"},
        {"slice\n|<\n|=", "bad.level:2: a beam needs"},
        {"slice\n|WW\n|W\n|==", "bad.level:2: a cube has nothing under"},
    };
    // Only the start of a message is compared, but its length must stay below 200, so the value of
    // a thousand nines cannot be quoted whole.
    for (const auto& each : cases)
        EXPECT_THAT([&] { ParseLevel(each.text, "bad.level"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::StartsWith(each.message), testing::SizeIs(testing::Lt(200)))))
            << each.text.substr(0, 40);
}

TEST(LevelFile, EachItemFirstAppearsInTheLevelThatAnnouncesIt) {
    using enum Looks::CubeKind;
    using Test = std::function<bool(const LevelPlan&)>;
    // The kind is captured by value because the returned test outlives this call.
    const auto has = [](Looks::CubeKind kind) -> Test {
        return [kind](const LevelPlan& plan) {
            return std::ranges::any_of(plan.cubes,
                                       [kind](const auto& cube) { return cube.style.kind == kind; });
        };
    };
    const std::map<std::string, Test> appears = {
        {"Jelly", has(Jelly)},
        {"Glass", has(Glass)},
        {"Iron", has(Iron)},
        {"Marble", has(Marble)},
        {"Ice", has(Ice)},
        {"Turntable",
         [](const LevelPlan& plan) {
             return std::ranges::any_of(plan.platforms, &LevelPlan::Platform::turns);
         }},
        {"Shield Wall", [](const LevelPlan& plan) { return !plan.shields.empty(); }}};

    const auto plans = LoadLevels(FindAssetDir() / "levels");
    // The position of the first matching plan counts from zero. If no plan matches, it equals the
    // number of plans. An item without an entry in the map makes at() throw, so a new catalogue
    // item needs one here.
    for (const auto& item : ItemCatalogue())
        EXPECT_EQ(std::ranges::find_if(plans, appears.at(item.itemName)) - plans.begin(), item.unlockLevel)
            << item.itemName;
}

} // namespace
} // namespace Vantor
