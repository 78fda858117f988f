/*
 * Checks the thirty-day reward calendar through the game's own buttons and texts, moving the
 * simulated clock instead of waiting. Each scenario begins in a launched game, then quits and
 * returns after some days, which opens the calendar over the menu. Payments are compared with the
 * panel's configuration and read back from the game manager and the booster handler. Clock moves
 * are relative, so the day reached depends on the earlier moves in the test.
 */
#include "daily_rewards/daily_reward_panel_ui.h"
#include "game/flow/game_manager.h"
#include "support/test_player.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

using namespace DailyRewards;
using BoosterType = BoostersHandler::BoosterType;

constexpr double DaySeconds = 24 * 3600;

class DailyRewardsScenario : public testing::Test {
protected:
    DailyRewardsScenario() { WaitForGame(); }

    void WaitForGame() {
        player.EnterGame();
        player.Wait(2.5);
    }

    /// The game opens on its menu after an orderly quit. The calendar's anchor is the first launch.
    void ComeBackAfterDays(int days) {
        // The first launch is day 1, so coming back after 9 days leads to day 10.
        player.MoveClock(days * DaySeconds);
        player.Quit();
        player.Restart();
        WaitForGame();
    }

    void Swipe(float from, float to) {
        player.Drag({0.3f, from}, {0.3f, to}, 0.5);
        player.Wait(1.5);
    }

    /// Every claim scrolls the list to today, so an earlier day has to be dragged back into view.
    void Claim(const std::string& lane, int day) {
        const std::string button = fmt::format("{}ClaimButton:{}", lane, day);
        // Dragging down from 0.4 to 0.55 brings earlier rows into view. The loop ends as soon as
        // the button can be tapped, or after eight swipes.
        for (int swipes = 0; swipes < 8 && !player.CanTap(button); ++swipes) Swipe(0.4f, 0.55f);
        player.Tap(button);
    }

    GameManager& Game() const { return *GameManager::Instance(player.GetApp()); }
    DailyRewardPanelUI& Panel() const { return *DailyRewardPanelUI::Instance(player.GetApp()); }
    int Boosters(BoosterType kind) const {
        return BoostersHandler::Instance(player.GetApp())->Find(kind)->amountRemaining;
    }

    TestPlayer player;
};

TEST_F(DailyRewardsScenario, TenDaysAreClaimedByTapsAndPaidExactlyOnce) {
    // The boosters are emptied in the store and read by the launch below, so that the counts
    // expected later start from zero.
    player.GetApp().prefs.SetInt("Booster_TripleRockets", 0);
    player.GetApp().prefs.SetInt("Booster_Grenade", 0);
    player.GetApp().prefs.SetInt("Booster_BurstFire", 0);
    player.GetApp().prefs.SetInt("Booster_AdditionalBalls", 0);
    ComeBackAfterDays(9);
    EXPECT_EQ(player.TextOf("unlaimedText"), "10");
    EXPECT_EQ(player.TextOf("progressText"), "DAY 10 OF 30");

    std::map<RewardType, int> sum;
    // Adds up the configured rewards and compares the balances after each claim, so a wrong
    // payment shows at its own day. Unlimited lives are summed in minutes, not by amount. Boosters
    // stop at 3: a sum of 5 must still show 3.
    const auto claim = [&](const char* lane, int day, const std::vector<RewardEntry>& rewards) {
        Claim(lane, day);
        for (const RewardEntry& reward : rewards)
            sum[reward.type] += reward.type == RewardType::UnlimitedLives
                                    ? static_cast<int>(reward.unlimitedLivesMinutes)
                                    : reward.amount;
        EXPECT_EQ(Game().totalCoins, 700 + sum[RewardType::Coins]);
        EXPECT_EQ(Boosters(BoosterType::TripleRockets), std::min(3, sum[RewardType::RocketStrike]));
        EXPECT_EQ(Boosters(BoosterType::Grenade), std::min(3, sum[RewardType::Grenade]));
        EXPECT_EQ(Boosters(BoosterType::BurstFire), std::min(3, sum[RewardType::ThreeBallShoot]));
        EXPECT_EQ(Boosters(BoosterType::AdditionalBalls), std::min(3, sum[RewardType::PlusFiveBalls]));
    };
    EXPECT_FALSE(player.CanTap("premiumClaimButton:1"));
    player.Tap("buyButton");
    std::optional<UtcTime> livesBegan;
    for (int day = 1; day <= 10; ++day) {
        claim("free", day, Panel().config->GetDay(day)->freeRewards);
        claim("premium", day, Panel().config->GetDay(day)->premiumRewards);
        if (!livesBegan && Game().IsUnlimitedHeartsActive()) livesBegan = player.GetApp().clock.UtcNow();
    }
    const UtcTime livesEnd = player.GetApp().clock.UtcNow() + Game().UnlimitedHeartsRemaining();
    // The windows must join end to end: grants of 30 and 60 minutes would end 5400 seconds after
    // the first began, while overlapping ones would end sooner.
    EXPECT_NEAR(ToSeconds(livesEnd - livesBegan.value()), sum[RewardType::UnlimitedLives] * 60, 0.1);
    // Makes sure that the claims went past the limit of 3, or the cap would go untested.
    EXPECT_GT(sum[RewardType::Grenade], 3);

    // The moves add up: the calendar stands at day 10, then day 5, then day 10 again. Day 11 stays
    // out of reach each time, and turning the clock back must not reopen a paid day.
    for (const double clockChange : {0.0, -5 * DaySeconds, 5 * DaySeconds}) {
        player.MoveClock(clockChange);
        player.Restart(); // as after a kill
        WaitForGame();
        EXPECT_FALSE(player.IsVisible("PopUp"));
        EXPECT_FALSE(player.IsVisible("unclaimedIcon"));
        for (int day = 1; day <= 11; ++day)
            EXPECT_FALSE(Panel().manager->TryClaimFree(day) || Panel().manager->TryClaimPremium(day));
        EXPECT_TRUE(Game().isDailyRewardCollected);
        EXPECT_EQ(Game().totalCoins, 700 + sum[RewardType::Coins]);
        EXPECT_EQ(Boosters(BoosterType::TripleRockets), std::min(3, sum[RewardType::RocketStrike]));
        EXPECT_EQ(Boosters(BoosterType::Grenade), 3);
        EXPECT_EQ(Boosters(BoosterType::BurstFire), std::min(3, sum[RewardType::ThreeBallShoot]));
        EXPECT_EQ(Boosters(BoosterType::AdditionalBalls), std::min(3, sum[RewardType::PlusFiveBalls]));
    }
}

TEST_F(DailyRewardsScenario, PopsUpOverTheMenuOnlyAndOpensAgainFromItsButton) {
    EXPECT_FALSE(player.IsVisible("PopUp"));
    EXPECT_EQ(player.GetApp().prefs.GetInt("SecssionCounter"), Game().SecssionCounter - 1);

    ComeBackAfterDays(0);
    EXPECT_EQ(player.TextOf("countdownText"), "23H 59M");
    EXPECT_FALSE(player.IsVisible("notificationObject"));
    player.Tap("Close:PopUp");
    // The day turns while the game runs, so the count must follow without a restart: day 1 is
    // still unclaimed and day 2 joins it.
    player.MoveClock(DaySeconds);
    player.Wait(0.1);
    EXPECT_EQ(player.TextOf("unlaimedText"), "2");

    player.Tap("Open:PopUp");
    player.Wait(1);
    player.Tap("freeClaimButton:2");
    player.Wait(0.1);
    EXPECT_TRUE(player.IsVisible("FlyingReward"));
    EXPECT_EQ(player.TextOf("unlaimedText"), "1");
}

TEST_F(DailyRewardsScenario, PointsAtTheRowsThatAreOutOfView) {
    // Day 35 wraps into a second round of the calendar: 34 % 30 + 1 = 5.
    ComeBackAfterDays(34);
    EXPECT_EQ(player.TextOf("progressText"), "DAY 5 OF 30");
    EXPECT_EQ(player.TextOf("totalUnclaimText"), "30 Unclaimed");
    EXPECT_TRUE(player.IsVisible("day30Footer"));

    player.GetApp().input.Scroll(-200, player.GetApp().screenSize / 2.0f);
    player.Wait(1);
    EXPECT_FALSE(player.IsVisible("day30Footer"));

    for (const char* earliest : {"freeClaimButton:1", "freeClaimButton:2"}) {
        EXPECT_FALSE(player.CanTap(earliest));
        // The pointer leads to the earliest unclaimed row, which is day 1 and, once that is taken,
        // day 2. The two claims bring 30 down to 28.
        player.Tap("notificationObject");
        player.Tap(earliest);
    }
    EXPECT_EQ(player.TextOf("totalUnclaimText"), "28 Unclaimed");
}

} // namespace
} // namespace Vantor
