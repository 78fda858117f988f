/*
 * Holds the reward calendar as a table and turns it into the configuration of the daily rewards,
 * with the sprite names that go with them. A row of the table is one day, with a free and a
 * premium lane. The day's number and its flag come from the row's place, so a row put in the
 * middle renumbers the days after it.
 */
#include "scenes/daily_reward_calendar.h"

namespace Vantor {
namespace {

using namespace DailyRewards;
using enum RewardType;
using Lane = std::vector<RewardEntry>;

// Sets the minutes and the type alone; the entry's other fields keep their defaults.
RewardEntry Lives(float minutes) {
    return {.type = UnlimitedLives, .unlimitedLivesMinutes = minutes};
}

/// Some of every booster, and then the rest.
Lane Bundle(int amount, const Lane& rest) {
    // Bundle(2, {{Coins, 1500}}) gives five entries: two of each of the four boosters, then the
    // coins.
    Lane lane{{RocketStrike, amount}, {Grenade, amount}, {ThreeBallShoot, amount}, {PlusFiveBalls, amount}};
    lane.insert(lane.end(), rest.begin(), rest.end());
    return lane;
}

} // namespace

DailyRewardConfig DailyRewardCalendar() {
    // A week of the free lane pays for about one rescue at 900 coins, and the premium lane for three. A
    // player holds at most three of a booster, so boosters come in ones and twos until the last day.
    const struct {
        // In the first week the coins add up to 950 in the free lane and 2450 in the premium one,
        // to be weighed against the 900 of a rescue.
        Lane free, premium;
    } lanes[] = {
        {{{Coins, 100}}, {{Coins, 300}, Lives(15)}},
        {{{Grenade, 1}}, {{Coins, 250}, {RocketStrike, 1}}},
        {{Lives(15)}, {{Coins, 500}}},
        {{{Coins, 150}}, {{ThreeBallShoot, 1}, Lives(30)}},
        {{{RocketStrike, 1}}, {{Coins, 400}, {PlusFiveBalls, 1}}},
        {{{Coins, 200}}, {Lives(60)}},
        {{{Coins, 500}, Lives(30)}, Bundle(1, {{Coins, 1000}})},

        {{{PlusFiveBalls, 1}}, {{Coins, 400}, Lives(30)}},
        {{{Coins, 200}}, {{Grenade, 2}}},
        {{{ThreeBallShoot, 1}}, {{Coins, 600}}},
        {{Lives(30)}, {{RocketStrike, 2}, {Coins, 300}}},
        {{{Coins, 250}}, {Lives(90)}},
        {{{Grenade, 1}, {Coins, 100}}, {{PlusFiveBalls, 2}, {Coins, 400}}},
        {Bundle(1, {{Coins, 500}}), Bundle(2, {{Coins, 1500}})},

        {{{Coins, 250}}, {{Coins, 600}, Lives(30)}},
        {{{RocketStrike, 1}}, {{ThreeBallShoot, 2}, {Coins, 300}}},
        {{Lives(30)}, {{Coins, 800}}},
        {{{Coins, 300}}, {{Grenade, 2}, Lives(60)}},
        {{{PlusFiveBalls, 1}, {Coins, 100}}, {{RocketStrike, 2}, {Coins, 400}}},
        {{{ThreeBallShoot, 1}}, {Lives(120)}},
        {{{Coins, 750}, Lives(60)}, Bundle(2, {{Coins, 2000}})},

        {{{Coins, 300}}, {{Coins, 750}, Lives(60)}},
        {{{Grenade, 2}}, {{PlusFiveBalls, 2}, {Coins, 500}}},
        {{Lives(45)}, {{Coins, 1000}}},
        {{{Coins, 400}}, {{RocketStrike, 2}, {Grenade, 1}}},
        {{{RocketStrike, 2}}, {Lives(180)}},
        {{{ThreeBallShoot, 2}}, {{Coins, 1200}}},
        {Bundle(1, {Lives(60)}), Bundle(2, {{Coins, 2500}})},

        {{{Coins, 500}}, {{Coins, 1500}, Lives(120)}},
        {Bundle(2, {{Coins, 1500}}), Bundle(3, {{Coins, 5000}, Lives(1440)})},
    };

    // Starts from an empty list on purpose, because its size is the day counter in the loop.
    DailyRewardConfig config{.days = {}};
    for (const auto& [free, premium] : lanes) {
        const int day = static_cast<int>(config.days.size()) + 1;
        // The flag is set for days 7, 14, 21 and 28, and for day 30 as the last row. A longer
        // table moves that last one along.
        config.days.push_back(DailyRewardDay{day, day % 7 == 0 || day == std::ssize(lanes), free, premium});
    }
    return config;
}

// A reward type that is added to the calendar needs an icon here as well; the six in use all have
// one. The coin tiers go up from 0.
RewardIconRegistry DailyRewardIcons() {
    return {
        .icons = {{Coins, "coin"},
                  {RocketStrike, "booster_rockets"},
                  {Grenade, "booster_grenade"},
                  {ThreeBallShoot, "booster_burst"},
                  {PlusFiveBalls, "booster_extra"},
                  {UnlimitedLives, "heart_unlimited"}},
        .allBoostersBundleIcon = "booster_bundle",
        .coinIconTiers = {{0, "coins_small"}, {500, "coins_medium"}, {1500, "coins_large"}},
        .milestoneChestIcon = "gift",
    };
}

} // namespace Vantor
