// The short form of scripts/fuzz.sh: the same targets, on a fixed series of mutations.
#include "core/files.h"
#include "fuzz/mutation.h"
#include "fuzz/targets.h"

#include <gtest/gtest.h>

#include <set>

namespace Vantor::Fuzz {

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

namespace {

constexpr int Mutations = 300;

/// In the order of their contents, which does not depend on the file system.
std::vector<std::string> SeedsOf(const Target& target) {
    const auto folder = FindAssetDir().parent_path() / "tools/fuzz/seeds" / target.name;
    std::set<std::string> seeds;
    for (const auto& file : std::filesystem::directory_iterator(folder)) seeds.insert(ReadFile(file).value());
    return {seeds.begin(), seeds.end()};
}

class OutsideText : public testing::TestWithParam<Target> {};

TEST_P(OutsideText, IsReadSafelyHoweverItIsDamaged) {
    Rig rig;
    Random random(1);
    const std::vector<std::string> seeds = SeedsOf(GetParam());
    std::vector<std::string> inputs = seeds;
    for (int count = 0; count < Mutations; ++count) {
        std::string text = random.Pick(seeds);
        for (int change = 0; change <= count % 3; ++change) text = Mutate(text, random);
        inputs.push_back(text);
    }
    for (const std::string& text : inputs) ASSERT_NO_THROW(GetParam().Run(rig, text)) << text;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, OutsideText, testing::ValuesIn(Targets().begin(), Targets().end()),
                         testing::PrintToStringParamName());

struct FaultyOnArrival : Component {
    void OnFirstFrame() override { throw std::runtime_error("fault on arrival"); }
};

TEST(FuzzRig, FailsTheInputAfterAnExceptionInEarlierFrames) {
    Rig rig;
    // As a component of the rig's own scene would in its first frames.
    rig.Add<FaultyOnArrival>();
    rig.Frames(1);
    EXPECT_THROW(Targets().front().Run(rig, "{}"), std::logic_error);
}

} // namespace
} // namespace Vantor::Fuzz
