#include "support/random_player.h"
#include "support/soak.h"
#include "support/test_player.h"

#include <fmt/ranges.h>

namespace Vantor {
namespace {

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, AgreesWithTheLedgerAndAlwaysLeadsBackToALevel) {
    const int seed = GetParam();
    const double seconds = Soak::IsLong() ? 24 * 3600.0 / Soak::Shares : 240;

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
}

INSTANTIATE_TEST_SUITE_P(Soak, RandomPlay, Soak::Seeds(2));

} // namespace
} // namespace Vantor
