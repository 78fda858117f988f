#include "support/random_player.h"
#include "support/soak.h"
#include "support/test_player.h"

#include <fmt/ranges.h>

namespace Vantor {
namespace {

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, AgreesWithTheLedgerAndAlwaysLeadsBackToALevel) {
    const int seed = GetParam();
    const double seconds = Soak::IsLong() ? 24 * 3600.0 / Soak::Shares : 480;

    // Even seeds start on a fresh install; odd ones with every booster and ad unlocked, and coins to spend.
    TestPlayer player([seed](GameOptions& options) { options.app.seed = seed; });
    if (seed % 2 == 1) {
        player.GetApp().prefs.SetInt("CurrentLevel", 8 + 4 * seed);
        player.GetApp().prefs.SetInt("Coins", 5000);
        player.GetApp().prefs.Save();
    }

    RandomPlayer random(player, seed);
    int steps = 0;
    for (; random.GameSeconds() < seconds; ++steps) {
        random.Step();
        ASSERT_FALSE(player.log.Contains("Exception in "));
        player.log.lines.clear();
    }
    random.ReachLevel();
    fmt::print("{:.0f} s of play in {} steps: {}\n", random.GameSeconds(), steps, random.Books().Entries());

    // A player stuck in a corner agrees with the ledger too, so each must have been through all of these.
    const struct {
        const char* deed;
        std::vector<std::string> entries;
    } deeds[] = {
        {"won", {"wins"}},
        {"lost", {"levels lost"}},
        {"bought", {"balls bought", "refills bought", "boosters bought"}},
        {"claimed a calendar day", {"days claimed"}},
    };
    const auto& entries = random.Books().Entries();
    for (const auto& [deed, kinds] : deeds) {
        int count = 0;
        for (const std::string& kind : kinds)
            if (const auto found = entries.find(kind); found != entries.end()) count += found->second;
        EXPECT_GT(count, 0) << "the player never " << deed;
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, RandomPlay, Soak::Seeds(2));

} // namespace
} // namespace Vantor
