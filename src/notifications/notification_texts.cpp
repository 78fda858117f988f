/*
 * Holds the notification texts, and picks and fills one for a win-back message. BuildWinBackText
 * reads the player's progress from the preferences, takes the amounts from the reward text,
 * chooses a title and body pair and fills in its placeholders by name. The heart pools are used
 * straight from PickRandom without that filling, so their texts must not contain placeholders.
 */
#include "game/flow/game_manager.h"
#include "game/flow/progress_keys.h"
#include "notifications/notification_handler.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

using Pair = NotificationHandler::Pair;
using Pool = NotificationHandler::Pool;

// Placeholders here and in the win-back pools may only be level, balance, coins and minutes. The
// patterns are parsed at run time, so fmt reports an unknown name by throwing, not at compile
// time.
const Pair StuckWithLives{"😤 Level {level} Beat You?", "Here's {minutes} min of unlimited lives. Go win."};
// Reuses the title above, so it has to be defined after it: objects in one file are initialized in
// the order of their definitions.
const Pair StuckWithCoins{StuckWithLives.title, "Not today. Take {coins} coins and try again!"};

const Pool CoinsAndLives{
    {"🎁 We Miss You", "{coins} coins + {minutes} min unlimited lives. Tap to claim."},
    {"💥 Comeback Bonus", "Coins AND unlimited lives. Level {level} awaits."},
};
// Chosen when the reward has no minutes, so a {minutes} in these texts would have no useful value.
const Pool CoinsOnly{
    {"💰 {coins} Coins Waiting", "Tap to claim. Level {level} needs you!"},
    {"🎁 Gift Unlocked", "{coins} coins if you come back now."},
    {"💰 Free Coins", "{balance} + {coins}. Go buy some balls!"},
};
// Chosen when the reward has no coins, so the texts name the minutes alone.
const Pool LivesOnly{
    {"♾️ Unlimited Lives — {minutes} Min", "Tap now. Blast Level {level} as much as you want!"},
    {"🔥 No Life Limit", "{minutes} minutes, unlimited tries. Starts when you tap."},
};
const Pool Early{
    {"🎯 Level {level} Awaits", "Your cannon's ready. Take the shot!"},
    {"🧱 Unfinished Business", "Level {level} is still standing."},
    {"💰 {balance} Coins Waiting", "Spend 'em on extra balls!"},
    {"💥 One Perfect Shot", "That's all Level {level} needs."},
    {"🧸 The Toys Are Piling Up", "Come knock 'em down!"},
};
const Pool Middle{
    {"👋 Your Cannon's Rusting", "Level {level} is right where you left it."},
    {"💰 {balance} Coins Unspent", "They're not doing much good there."},
    {"🧱 Remember Level {level}?", "It remembers you."},
};
const Pool Late{
    {"🧸 Miss the Blast?", "Level {level} is still waiting."},
    {"💥 It's Been a While", "One shot. For old times' sake?"},
    {"🏆 You Made It to {level}", "Don't let it end there."},
};

const Pool& RewardPool(int coins, int minutes) {
    // 300 coins with 15 minutes draw from CoinsAndLives, 15 minutes alone from LivesOnly.
    if (minutes <= 0) return CoinsOnly;
    return coins > 0 ? CoinsAndLives : LivesOnly;
}

const Pool& PlainPool(int day) {
    // Normal scheduling books plain texts up to day 14 only, so the two later pools are reached
    // through the test entries for days 20 and 40.
    if (day < 15) return Early;
    return day <= 30 ? Middle : Late;
}

} // namespace

const Pool NotificationHandler::HeartFirstTitles{
    {"❤️ Life Refilled!", "Your cannon's loaded. One more shot?"},
    {"❤️ You're Back In!", "That level won't beat itself."},
    {"❤️ +1 Life", "The toys missed you!"},
};

// The number of lives is written out here and not filled in from maxHearts, so these texts must
// change along with that maximum.
const Pool NotificationHandler::HeartFullTitles{
    {"💥 5 Lives Ready!", "The blocks are still standing. Go smash 'em!"},
    {"🔥 Full Lives!", "Time for revenge. Blast it all down!"},
    {"🎉 Lives Full!", "5 lives, zero excuses. Let's blast!"},
};

Pair NotificationHandler::PickRandom(App& app, const Pool& pool) {
    return app.random.Pick(pool);
}

Pair NotificationHandler::BuildWinBackText(int day, bool withReward, std::string_view reward) const {
    App& app = GetApp();
    const int levelIndex = app.prefs.GetInt(ProgressKey::CurrentLevel);
    // Failures count only if they belong to the current level. The default of -1 keeps a missing
    // entry from matching level index 0.
    const int fails = app.prefs.GetInt(ProgressKey::FailLevel, -1) == levelIndex
                          ? app.prefs.GetInt(ProgressKey::FailCount)
                          : 0;
    const int coins = ParseInt(ParseField(reward, "coins"));
    const int minutes = ParseInt(ParseField(reward, "hearts"));

    const auto choose = [&] {
        if (!withReward) return PickRandom(app, PlainPool(day));
        // A stuck player gets a fixed text instead of a random one. If the reward has both parts,
        // as on day 12, this text names only the minutes, though the payload still carries the
        // coins.
        if (fails >= stuckFailThreshold) return minutes > 0 ? StuckWithLives : StuckWithCoins;
        return PickRandom(app, RewardPool(coins, minutes));
    };
    const auto fill = [&](const std::string& pattern) {
        // The stored index starts at 0 and the shown level at 1. Widening to 64 bits first keeps
        // the addition from overflowing.
        return fmt::format(fmt::runtime(pattern), fmt::arg("level", std::int64_t{levelIndex} + 1),
                           fmt::arg("balance", GameManager::StoredCoins(app)), fmt::arg("coins", coins),
                           fmt::arg("minutes", minutes));
    };
    // Chosen once, so that title and body come from the same pair.
    const Pair pattern = choose();
    return {fill(pattern.title), fill(pattern.body)};
}

} // namespace Vantor
