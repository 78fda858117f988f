/*
 * Runs levels from the asset folder in the whole game: each must stand until shot at and be
 * winnable, Expert ones must be lost by random taps, and chosen ones must collapse soundly and
 * repeatably. ShippedLevels supplies the parameters of both suites before a test body runs, and
 * each test then opens its level by index through a LevelPlayer, acts on it and reads the state of
 * the cubes.
 */
#include "game/cubes/cube_handler.h"
#include "game/cubes/stage_motion.h"
#include "game/flow/level_manager.h"
#include "playtest/aimer.h"
#include "playtest/solver.h"
#include "scenes/world/layers.h"
#include "scenes/world/level_file.h"
#include "support/veteran.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

struct ShippedLevel {
    int index;
    std::string name;
    Difficulty difficulty;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test's
// name from its output. Level names must therefore be unique and hold only letters, digits and
// underscores.
void PrintTo(const ShippedLevel& level, std::ostream* out) {
    *out << level.name;
}

std::vector<ShippedLevel> ShippedLevels(std::optional<Difficulty> only = {}) try {
    std::vector<ShippedLevel> levels;
    int index = 0;
    for (const LevelPlan& plan : LoadLevels(FindAssetDir() / "levels")) {
        if (!only || plan.difficulty == only) levels.push_back({index, plan.name, plan.difficulty});
        // Counts the plans that the filter skips too, because the index is the level's place in
        // the full list. With Normal, Expert in the folder, the Expert level keeps index 1.
        ++index;
    }
    return levels;
} catch (const std::runtime_error& failure) {
    // This runs before any test does, where an exception would take them all down with it.
    Log::Error("{}", failure.what());
    return {};
}

/// A returning player who has just opened the level.
class LevelPlayer : public Veteran {
public:
    explicit LevelPlayer(int index) : Veteran({{"CurrentLevel", index}}) {
        EnterGame();
        if (Game().gameState == GameState::Menu) Game().Play();
        RunFrame();
    }

    LevelManager& Level() const { return *LevelManager::Instance(GetApp()); }
    std::vector<CubeHandler*> Cubes() const { return Game().currentLevelObj->GetInChildren<CubeHandler>(); }
};

class EveryLevel : public testing::TestWithParam<ShippedLevel> {};

TEST_P(EveryLevel, StandsUntouchedAndCanBeWon) {
    LevelPlayer player(GetParam().index);
    // A still level falls asleep. A turning one never does, and strain could build up in it slowly.
    player.Wait(player.GetApp().scene.Find<Spin>() ? 40 : 10);
    // Without this, a level with no cubes would pass the next check as 0 == 0.
    ASSERT_GT(player.Level().totalCubes, 0);
    ASSERT_EQ(std::ranges::count_if(player.Cubes(), &CubeHandler::IsHeld), player.Level().totalCubes);

    const int cubes = player.Level().totalCubes;
    const Playtest::Solution solution = Playtest::Solve(player);
    fmt::print("{}: {} cubes, {} shots, {} left\n", GetParam().name, cubes, solution.shots,
               cubes - player.Level().fallenCubes);
    EXPECT_TRUE(solution.won);
    // Normal allows up to 12 shots and Expert needs at least 11, so 11 or 12 would suit either.
    // Other difficulties have no bound.
    if (GetParam().difficulty == Difficulty::Normal) {
        EXPECT_LE(solution.shots, 12);
    }
    if (GetParam().difficulty == Difficulty::Expert) {
        EXPECT_GT(solution.shots, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, testing::ValuesIn(ShippedLevels()),
                         testing::PrintToStringParamName());

class ExpertLevel : public testing::TestWithParam<ShippedLevel> {};

TEST_P(ExpertLevel, IsLostByTappingBlindly) {
    LevelPlayer player(GetParam().index);
    // The fixed seed makes the taps the same on every run.
    Random finger(7);
    for (int tap = 0; tap < 40 && player.Game().totalBalls > 0; ++tap) {
        player.Touch({finger.Range(0.15f, 0.85f), finger.Range(0.3f, 0.6f)});
        player.Wait(0.3);
    }
    EXPECT_TRUE(player.WaitUntil([&] { return player.IsVisible("purchaseBallPanel"); }, 5));
    EXPECT_LT(player.Level().fallenCubes, player.Level().totalCubes);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExpertLevel, testing::ValuesIn(ShippedLevels(Difficulty::Expert)),
                         testing::PrintToStringParamName());

TEST(Collapse, LeavesNoLooseCubeRestingOnAir) {
    // Beams, a solid wall, posts, shelves and ice.
    for (const int index : {4, 6, 7, 20, 31}) {
        LevelPlayer player(index);
        App& app = player.GetApp();
        player.Wait(3); // long enough for the stack to fall asleep
        for (int shot = 0; shot < 3; ++shot) {
            const auto target = Playtest::ChooseTarget(app);
            if (!target) break;
            player.Shoot(*target);
            player.Wait(4.5);
            // The shot may have ended the level or opened another, and then the cubes are no
            // longer the stack under test.
            if (!player.Game().isShootBall || player.Game().currentLevel != index) break;

            for (const CubeHandler* cube : player.Cubes()) {
                if (cube->isBreak || cube->IsHeld() || glm::length(cube->rb->Velocity()) > 0.1f) continue;
                const Object& object = cube->GetObject();
                // Finds the underside however the cube is turned. For an upright one with a half
                // height of 0.5, this is the middle of its bottom face.
                const Vec3 lowest = object.Get<Collider>()->ClosestPoint(object.Position() - WorldUp * 0.7f);
                const auto near = app.Shared<Physics>().OverlapSphere(lowest, 0.75f, Layers::Holding);
                EXPECT_TRUE(std::ranges::any_of(near,
                                                [&](const Collider* other) {
                                                    // The cube's own collider may be among those found,
                                                    // but is never lower than itself. A cube at height
                                                    // 2.0 may rest on one at 1.8, but one at 1.95 counts
                                                    // as a neighbour.
                                                    return other->GetObject().Position().y <
                                                           object.Position().y - 0.1f;
                                                }))
                    << object.name << " of level index " << index;
            }
        }
    }
}

TEST(Collapse, RepeatsExactlyWithTheSameSeed) {
    const auto play = [] {
        LevelPlayer player(13);
        for (const float x : {-1.0f, 0.6f}) {
            player.Shoot({x, 3.5f, -1.5f});
            player.Wait(1.2);
        }
        // Two untouched levels would also match, so each run must bring something down.
        EXPECT_GT(player.Level().fallenCubes, 0);
        return player.State().Dump();
    };
    EXPECT_EQ(play(), play());
}

} // namespace
} // namespace Vantor
