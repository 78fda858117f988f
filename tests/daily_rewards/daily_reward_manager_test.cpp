/*
 * Checks the daily reward calendar: how days are counted from the first launch, which lanes can be
 * claimed, what is paid and what survives a restart. The fixture shares one config between
 * launches and puts a new manager into the restarted app, so anything remembered must come from
 * the preferences. Tests move the wall clock to open days, claim them, and compare the return
 * values with the events and stored values.
 */
#include "daily_rewards/daily_reward_manager.h"

#include "game/flow/game_manager.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace Vantor::DailyRewards {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

RewardEntry Lives(float minutes) {
    return {RewardType::UnlimitedLives, 1, minutes, "LivesTotal"};
}

/// Four days, of which the third is an empty slot, in a scene with no game manager and no boosters.
class Calendar : public testing::Test {
protected:
    Calendar() {
        config->days = {DailyRewardDay{1, false, {Lives(2.5f)}, {Lives(3.5f)}},
                        DailyRewardDay{2, false, {{RewardType::Grenade}, Lives(10), {RewardType::Coins}}, {}},
                        std::nullopt, DailyRewardDay{4}};
        Launch();
    }

    // Restarts the app and adds a new manager with the same config. Claims and the anchor date
    // remain, as the later tests rely on.
    void Launch() {
        app.Restart();
        manager = app.Add<DailyRewardManager>([&](auto& added) { added.config = config; });
    }

    TestApp app;
    std::shared_ptr<DailyRewardConfig> config = std::make_shared<DailyRewardConfig>();
    Handle<DailyRewardManager> manager;
};

TEST_F(Calendar, CountsDaysFromTheFirstLaunch) {
    const struct {
        std::chrono::seconds since;
        int day;
        double secondsLeft;
    } cases[] = {
        {0s, 1, 86400}, {24h - 1s, 1, 1}, {24h + 1s, 2, 86399}, {24h * 40, 41, 86400}, {-30h, 1, 108000}};
    // The first launch in the fixture has already stored this moment as the start of day 1.
    const UtcTime anchor = app->clock.UtcNow();
    for (const auto& c : cases) {
        // Takes effect with the next launch, which begins at the shifted time.
        app.options.app.simulatedStart = anchor + c.since;
        Launch();
        EXPECT_EQ(manager->CurrentDay(), c.day);
        EXPECT_DOUBLE_EQ(manager->SecondsUntilNextClaim(), c.secondsLeft);
    }
}

TEST_F(Calendar, AnnouncesOnlyAChangeOfDay) {
    std::vector<int> announced;
    manager->OnDayUnlocked.Listen(*app, [&](int day) { announced.push_back(day); });
    app.Frames(2);
    // A jump of two days announces day 3 once and leaves day 2 out. The frames before it announce
    // nothing.
    app->clock.MoveWallClock(48h);
    app.Frames(2);
    EXPECT_THAT(announced, ElementsAre(3));
}

TEST_F(Calendar, StartsAgainFromAnUnreadableAnchor) {
    for (const char* text : {"", "soon", "-5", "9223372036854775807"}) {
        app->prefs.SetString("DailyReward_AnchorUtcTicks", text);
        // Reading the day replaces the bad anchor with the present time. Without that new anchor,
        // the 25 hours below would not lead to day 2.
        EXPECT_EQ(manager->CurrentDay(), 1);
        app->clock.MoveWallClock(25h);
        EXPECT_EQ(manager->CurrentDay(), 2) << text;
    }
}

TEST_F(Calendar, PaysEachOpenLaneOnce) {
    // Refused in turn: a day below 1, a day not yet open, and the premium lane before it is
    // bought.
    EXPECT_FALSE(manager->TryClaimFree(0));
    EXPECT_FALSE(manager->TryClaimFree(2));
    EXPECT_FALSE(manager->TryClaimPremium(1));
    EXPECT_TRUE(manager->TryClaim());
    EXPECT_FALSE(manager->CanClaim());
    EXPECT_EQ(GameManager::GetUnlimitedHeartsRemaining(*app), 2min);

    EXPECT_TRUE(manager->BuyPremium());
    EXPECT_FALSE(manager->BuyPremium());
    // The free lane is already claimed, so this pays the premium lane that has just opened.
    EXPECT_TRUE(manager->TryClaim());
    Launch();
    EXPECT_FALSE(manager->TryClaim());
    // Halves go to the even number: 2.5 minutes count as 2 and 3.5 as 4, which makes 6. Cutting
    // the fractions off would give 5.
    EXPECT_EQ(GameManager::GetUnlimitedHeartsRemaining(*app), 6min);
    EXPECT_EQ(app->prefs.GetInt("LivesTotal"), 6);
}

TEST_F(Calendar, CountsADayOnceItsOpenLanesAreClaimed) {
    std::vector<int> completed;
    manager->OnDayFullyCompleted.Listen(*app, [&](int day) { completed.push_back(day); });
    app->clock.MoveWallClock(96h);
    // Premium is not owned yet, so the free lane alone completes day 4. Claiming its premium lane
    // later must not announce the day again.
    manager->TryClaimFree(4);
    manager->BuyPremium();
    manager->TryClaimPremium(4);
    // Premium is owned by now, so day 1 stays incomplete until both lanes are claimed.
    manager->TryClaimFree(1);
    EXPECT_THAT(completed, ElementsAre(4));
    manager->TryClaimPremium(1);
    EXPECT_THAT(completed, ElementsAre(4, 1));
    EXPECT_EQ(manager->CompletedDays(), 2);
    // The days are stored in the order they were claimed, not sorted.
    EXPECT_EQ(app->prefs.GetString("DailyReward_FreeClaimedDays"), "4,1");
}

TEST_F(Calendar, SkipsWhatCannotBeGrantedAndFinishesTheClaim) {
    std::vector<std::string> granted;
    int claimed = 0;
    // A listener that fails must not make a paid reward look skipped.
    manager->OnSingleRewardGranted.Listen(*app, [&](const RewardEntry& reward, bool) {
        granted.push_back(reward.GetDisplayLabel());
        throw std::runtime_error("the effect has no canvas");
    });
    manager->OnRewardClaimed.Listen(*app, [&](int, bool) { ++claimed; });
    app->clock.MoveWallClock(48h);
    // Day 2 holds a grenade, ten minutes of lives and coins. With no boosters and no game manager
    // the first and last are skipped, yet the claim succeeds and the lives are paid.
    EXPECT_TRUE(manager->TryClaimFree(2));
    EXPECT_THAT(granted, ElementsAre("10 min Unlimited Lives"));
    EXPECT_EQ(GameManager::GetUnlimitedHeartsRemaining(*app), 10min);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(app.log.Count("DailyRewardManager: skipped"), 2);
    EXPECT_FALSE(app.log.Contains("skipped 10 min Unlimited Lives"));

    // Day 3 is open but its slot is empty, so the claim fails and must not be stored, as the check
    // after the relaunch confirms.
    EXPECT_FALSE(manager->TryClaimFree(3));
    EXPECT_TRUE(app.log.Contains("no config found for day 3."));
    Launch();
    EXPECT_THAT(manager->LoadDaySet("DailyReward_FreeClaimedDays"), ElementsAre(2));
}

TEST_F(Calendar, LoopsOrRepeatsItsLastDay) {
    // Four slots repeat, the empty one included: day 5 is day 1 again, and day 0 wraps back to day
    // 4.
    EXPECT_EQ(config->GetDay(5)->day, 1);
    EXPECT_EQ(config->GetDay(0)->day, 4);
    config->loopAfterCompletion = false;
    EXPECT_EQ(config->GetDay(45)->day, 4);
    // Without looping, days are held between the first and the last. Subtracting one from the
    // smallest int would overflow, and the answer must still be day 1.
    EXPECT_EQ(config->GetDay(std::numeric_limits<int>::min())->day, 1);
}

} // namespace
} // namespace Vantor::DailyRewards
