/*
 * Builds reward rows, the calendar panel and the claim effect inside a test app and compares what
 * the scene then holds: icon art, labels, positions, scales and visibility. The row test fills a
 * lane directly, the panel test goes through a manager that shares its config, and the effect
 * tests queue rewards and let the app's time carry them to their counters.
 */
#include "daily_rewards/daily_reward_panel_ui.h"
#include "daily_rewards/reward_claim_fx_controller.h"
#include "daily_rewards/reward_icon_view.h"
#include "scenes/daily_reward_calendar.h"
#include "scenes/screens/daily_reward_row.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace Vantor::DailyRewards {
namespace {

using enum RewardType;
using testing::ElementsAre;

// Boosters with equal amounts merge into one bundle, placed first: 2 and 2 give x2, while 1 and 2
// stay apart in lane order. Coins turn medium at 500. The third value of unlimited lives is
// minutes, so 90 reads 1.5h.
TEST(RewardIcons, BundleEqualBoostersAndTierTheCoins) {
    const struct {
        std::vector<RewardEntry> lane;
        std::vector<std::string> shown;
    } cases[] = {
        {{{Coins, 500}, {Grenade, 2}, {RocketStrike, 2}}, {"booster_bundle x2", "coins_medium 500"}},
        {{{Grenade, 1}, {Coins, 499}, {RocketStrike, 2}},
         {"booster_grenade 1", "coins_small 499", "booster_rockets 2"}},
        {{{Coins, 5000}, {Coins, -1}}, {"coins_large 5000", "coins_small -1"}},
        {{{UnlimitedLives, 1, 15}, {UnlimitedLives, 1, 90}, {UnlimitedLives, 1, 1440}},
         {"heart_unlimited 15m", "heart_unlimited 1.5h", "heart_unlimited 1d"}},
    };
    TestApp app;
    auto& row = *app->scene.Spawn(BuildDailyRewardRow, Vec3(0)).Get<DailyRewardDayCellView>();
    for (const auto& c : cases) {
        // One row serves each case in turn, so filling a lane has to replace the icons of the case
        // before.
        row.PopulateLane(row.freeIconsContainer, c.lane, DailyRewardIcons());
        std::vector<std::string> shown;
        for (const auto* view : row.freeIconsContainer->GetInChildren<RewardIconView>())
            shown.push_back(view->icon->sprite.art + " " + view->amountLabel->text);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(DailyRewardPanel, ShownAgainHasWorkingRowsAndNoneForAnEmptySlot) {
    TestApp app;
    const auto config = std::make_shared<DailyRewardConfig>();
    config->days = {DailyRewardDay{1}, std::nullopt, DailyRewardDay{3}};
    auto& manager = app.Add<DailyRewardManager>([&](auto& added) { added.config = config; });
    auto& panel = app.Add<DailyRewardPanelUI>([&](auto& added) {
        added.manager = manager;
        added.config = config;
        added.nodePrefab = BuildDailyRewardRow;
        added.pathContent = AddElement(added.GetObject(), "Content").template Get<Rect>();
    });
    app.Frames();
    panel.GetObject().Hide();
    // Day 3 comes due while the panel is hidden, and no frame runs after Show, so showing it must
    // bring the rows up to date by itself.
    app->clock.MoveWallClock(std::chrono::days(2));
    app.Frames();
    panel.GetObject().Show();

    EXPECT_EQ(panel.pathContent->GetObject().Children().size(), 2u);
    const Object* button = app->scene.FindNamed("freeClaimButton:3");
    ASSERT_TRUE(button);
    button->Get<Button>()->onClick.Raise();
    EXPECT_TRUE(manager.IsFreeClaimedForDay(3));
    EXPECT_FALSE(button->IsShown());
}

/// Coins fly 800 to the right and lives 800 down; boosters have no counter.
class ClaimEffect : public testing::Test {
protected:
    ClaimEffect() {
        coins.localPosition = {800, 0, 0};
        lives.localPosition = {0, -800, 0};
        effect.onUnlimitedLivesLanded.Listen(*app, [this](float minutes) { landed.push_back(minutes); });
    }

    const Object* Icon() { return app->scene.FindNamed("Flying"); }

    // The order matters: effect comes last because its setup uses app, coins and lives.
    TestApp app;
    Object& coins = app->scene.Create("Coins");
    Object& lives = app->scene.Create("Lives");
    std::vector<float> landed;
    RewardClaimFXController& effect = app.Add<RewardClaimFXController>([this](auto& added) {
        added.canvas = app->scene.Create("Canvas").Add<Canvas>();
        added.flyIconPrefab = [](Object& icon) { icon.name = "Flying"; };
        added.coinCounterTarget = coins;
        added.livesCounterTarget = lives;
    });
};

TEST_F(ClaimEffect, FliesRewardsInAnArcOneAfterAnother) {
    app.Frames();
    for (const RewardEntry& reward : {RewardEntry{Coins}, {Grenade}, {UnlimitedLives, 1, 30}})
        effect.Enqueue(reward, false);

    app.Frames(17); // halfway, with the step taken at once
    ASSERT_TRUE(Icon());
    // Half the time has carried the icon 700 of 800, so it slows towards the counter. The height
    // of 60 is the arc, as the counter itself lies at 0.
    EXPECT_NEAR(Icon()->Position().x, 700, 1);
    EXPECT_NEAR(Icon()->Position().y, 60, 1);
    EXPECT_NEAR(Icon()->localScale.x, 0.475, 0.01);

    app.Run(1.5);
    ASSERT_TRUE(Icon());
    // The grenade takes no flight, so by now the lives are well on their way down to -800.
    EXPECT_LT(Icon()->Position().y, -500);
    EXPECT_TRUE(landed.empty());
    app.Run(1);
    EXPECT_THAT(landed, ElementsAre(30));
    EXPECT_EQ(coins.localScale, Vec3(1));
}

TEST_F(ClaimEffect, HiddenInFlightOrInAPopLeavesNothingBehind) {
    // After 0.3 seconds the coins are in flight, after 0.75 their counter pops. The second round
    // reuses the effect, so it must work again after being hidden.
    for (const double seconds : {0.3, 0.75}) {
        effect.Enqueue({Coins}, false);
        effect.Enqueue({UnlimitedLives, 1, 30}, false);
        app.Run(seconds);
        EXPECT_TRUE(Icon() || coins.localScale.x > 1.1f);

        effect.GetObject().Hide();
        effect.GetObject().Show();
        app.Run(3);
        EXPECT_FALSE(Icon());
        EXPECT_EQ(coins.localScale, Vec3(1));
        // The lives queued behind the coins are dropped as well.
        EXPECT_TRUE(landed.empty());
    }
}

} // namespace
} // namespace Vantor::DailyRewards
