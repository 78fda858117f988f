/*
 * Plays whole levels to check when ads appear, what they pay, where their revenue is reported, and
 * that the game carries on when a service fails. Veteran drives the game through named buttons and
 * panels, and Journal reads what each service was sent. WinMeetsAnAd wins a level and stops at the
 * ad, if there is one; the caller has to close it before ReachesLevel can succeed, since the next
 * level waits for that. The last two tests cover the debug panel for players and for testers.
 */
#include "playtest/solver.h"
#include "scenes/scenes.h"
#include "support/journal.h"
#include "support/veteran.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using Service = ServiceModes::Name;

constexpr double AdsInterval = 60;

/// Wins the open level, and waits for either an ad or the next level. Tells whether it was an ad.
bool WinMeetsAnAd(Veteran& player) {
    EXPECT_TRUE(Playtest::Solve(player).won);
    EXPECT_TRUE(player.WaitUntil([&] { return player.IsVisible("CompletePanel"); }));
    // The wait above for the panel to appear has to come first, since this one would otherwise be
    // met at once, before the panel has opened.
    EXPECT_TRUE(player.WaitUntil([&] { return !player.IsVisible("CompletePanel"); }));
    player.Wait(0.5);
    return player.CanTap("Close:Ad");
}

bool ReachesLevel(Veteran& player, int index) {
    return player.WaitUntil(
        [&] { return player.Game().currentLevel == index && player.CanTap("Open:QuitPanel"); }, 5);
}

TEST(AdScenarios, TheThirdWinShowsAnInterstitialWhoseRevenueReachesEverySink) {
    // Levels count from 0. The first win here finishes the second level, and the next one finishes
    // the third.
    Veteran player({{"CurrentLevel", 1}});
    player.EnterGame();
    // Waited out before the first win, so that the lack of an ad there comes from the number of
    // wins and not from the interval.
    player.Wait(AdsInterval);
    ASSERT_FALSE(WinMeetsAnAd(player));
    ASSERT_TRUE(WinMeetsAnAd(player));

    player.Wait(3);
    EXPECT_FALSE(player.Game().currentLevelObj) << "the next level waits for the ad";
    player.Tap("Close:Ad");
    ASSERT_TRUE(ReachesLevel(player, 3));

    const auto sent = [&](const char* service, const char* event) {
        return Journal(player.folder.Path(), service).Only(event);
    };
    // The same amount has to reach Firebase under two event names, and Meta, AppMetrica and
    // AppsFlyer under one each.
    const Json revenue = 0.012;
    EXPECT_EQ(sent("firebase", "ad_impression")["value"], revenue);
    EXPECT_EQ(sent("firebase", "nb_ad_impression")["value"], revenue);
    EXPECT_THAT(sent("firebase", "ads_fill").Dump(), testing::HasSubstr("level_win"));
    EXPECT_THAT(sent("meta", "AdImpression").Dump(), testing::HasSubstr("0.012"));
    EXPECT_EQ(sent("appmetrica", "ad_revenue")["revenue"], revenue);
    EXPECT_EQ(sent("appmetrica", "ad_revenue")["ad_type"], Json("Interstitial"));
    EXPECT_EQ(sent("appsflyer", "ad_revenue")["revenue"], revenue);

    EXPECT_FALSE(WinMeetsAnAd(player)) << "the interval has not passed again";
    // The SDK key from the settings must not end up in the log.
    EXPECT_FALSE(player.log.Contains(player.options.settings.values["ads"]["sdkKey"].ToText()));
}

TEST(AdScenarios, ARewardedAdPaysABoosterOnlyWhenWatchedToItsEnd) {
    for (const std::string booster :
         {"DoubleBalls", "TripleRockets", "Grenade", "BurstFire", "AdditionalBalls"}) {
        SCOPED_TRACE(booster);
        const std::string key = "Booster_" + booster;
        // With a count of zero, the booster's button opens the panel that offers an ad instead of
        // arming the booster.
        Veteran player({{"CurrentLevel", 12}, {key, 0}});
        player.EnterGame();
        player.TapWhenReady("UseBooster:" + booster);

        // Closing the ad after 2 seconds pays nothing, and after 5.1 seconds it pays one. The
        // first round leaves the panel open, so the second can ask for another ad straight away.
        for (const auto& [watched, count] : {std::pair(2.0, 0), {5.1, 1}}) {
            player.TapWhenReady("buyWithAdButton");
            player.Wait(watched);
            player.Tap("Close:Ad");
            player.Wait(0.5);
            EXPECT_EQ(player.Store().GetInt(key), count);
        }
        EXPECT_FALSE(player.IsVisible("moreBoosterRoot"));
        EXPECT_EQ(player.TextOf("remainingText:" + booster), "1");
        EXPECT_THAT(
            Journal(player.folder.Path(), "firebase").All("ads_fill"),
            testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("booster_" + booster))));

        // Paid once: a prize still marked as owed would be paid again by the next launch.
        player.Relaunch();
        player.Tap("Play");
        EXPECT_EQ(player.TextOf("remainingText:" + booster), "1");
    }
}

TEST(AdScenarios, AWatchedAdsPrizeOutlivesAQuitOrAKillBeforeItIsPaid) {
    // What the three ends share is that the ad has been watched long enough but the prize is not
    // yet in the store.
    enum class End { QuitWithTheAdUp, KillWithTheAdUp, KillAsItCloses };
    const struct {
        const char* story;
        const char* key;
        End end;
    } cases[] = {
        {"a heart, then a quit with the ad up", "Hearts", End::QuitWithTheAdUp},
        {"a heart, then a kill as the ad closes", "Hearts", End::KillAsItCloses},
        {"a booster, then a quit with the ad up", "Booster_Grenade", End::QuitWithTheAdUp},
        {"a booster, then a kill with the ad up", "Booster_Grenade", End::KillWithTheAdUp},
        {"a booster, then a kill as the ad closes", "Booster_Grenade", End::KillAsItCloses},
    };
    for (const auto& [story, key, end] : cases) {
        SCOPED_TRACE(story);
        Veteran player({{"CurrentLevel", 12}, {key, 0}});
        player.EnterGame();
        if (std::string_view(key) == "Hearts") {
            // With no hearts the game opens on the heart panel; its ad loads in a few seconds.
            player.Wait(5);
            player.TapWhenReady("AdHeart");
        } else {
            player.TapWhenReady("UseBooster:Grenade");
            player.TapWhenReady("buyWithAdButton");
        }
        player.Wait(5.1);
        // Nothing is done here for KillWithTheAdUp: the Restart below, with no Quit before it, is
        // the kill.
        if (end == End::QuitWithTheAdUp) player.Quit();
        if (end == End::KillAsItCloses) player.Tap("Close:Ad");
        EXPECT_EQ(player.Store().GetInt(key), 0) << "paid before the ad closed";

        player.Restart();
        player.EnterGame();
        EXPECT_EQ(player.Store().GetInt(key), 1);
        // A second launch shows that paying the prize also cleared the note that it was owed.
        player.Restart();
        player.EnterGame();
        EXPECT_EQ(player.Store().GetInt(key), 1) << "paid twice";
    }
}

class AServiceIsDown : public testing::TestWithParam<std::tuple<Service, ServiceMode>> {};

TEST_P(AServiceIsDown, TheGameOpensInTimeAndAWinLeadsOn) {
    const auto [service, mode] = GetParam();
    Veteran player({{"CurrentLevel", 2}}, [](GameOptions& options) {
        // The ads section is copied, changed and put back. An interval of zero lets an ad follow
        // the very next win, so that the ad path is tried as well.
        Json ads = options.settings.values["ads"];
        ads.Set("policy", Json::Map{{"defaultAdsInterval", 0}});
        options.settings.values.Set("ads", ads);
    });
    player.SetService(service, mode);

    // The limit of twenty seconds, and a moment for the bar to fill.
    ASSERT_TRUE(player.WaitUntil([&] { return player.GetApp().scene.Name() == GameSceneName; }, 21));
    player.Wait(0.5);
    // Whether an ad comes depends on which service is down, and both outcomes are fine. One that
    // is up must be closed, since it holds back the next level.
    if (WinMeetsAnAd(player)) player.Tap("Close:Ad");
    EXPECT_TRUE(ReachesLevel(player, 3));
}

// Eight services in two modes give 16 runs. Fail and Silent are separate because a service that
// never answers can be survived only with a time limit.
INSTANTIATE_TEST_SUITE_P(AdScenarios, AServiceIsDown,
                         testing::Combine(testing::Values(Service::Network, Service::Firebase, Service::Meta,
                                                          Service::AppMetrica, Service::AppsFlyer,
                                                          Service::Remote, Service::Ads, Service::Overlay),
                                          testing::Values(ServiceMode::Fail, ServiceMode::Silent)));

TEST(AdScenarios, APlayerNeverSeesTheDebugPanel) {
    Veteran player;
    player.EnterGame();
    for (int toggle = 0; toggle < 2; ++toggle) {
        // The first round looks before F8 has been pressed, the second after one press.
        EXPECT_FALSE(player.CanTap("Export Logs") || player.CanTap("Debug Panel"));
        player.Key("F8");
        player.Wait(0.1);
    }
}

TEST(AdScenarios, ATesterWorksTheDebugPanelAndThenPlaysOn) {
    Veteran player({{"CurrentLevel", 3}}, [](GameOptions& options) { options.settings.testMode = true; });
    player.EnterGame();
    // Counted before the panel is touched and compared once the touches are over, since a tap that
    // got through to the cannon would cost a ball.
    const int balls = player.Game().totalBalls;
    for (const char* tab : {"Interstitial", "Rewarded", "Banner", "MREC", "AppOpen", "Logs", "Overview"})
        player.TapWhenReady(tab, 1);
    player.TapWhenReady("Export Logs", 1);
    player.TapWhenReady("Mediation Debugger", 1);
    player.TapWhenReady("Close", 1);
    EXPECT_TRUE(player.log.Contains("Debug logs exported to: "));
    EXPECT_EQ(player.TextOf("State:rewarded-1"), "Ready");
    player.TapWhenReady("Close:MediationDebugger", 1);

    player.TapWhenReady("Debug Panel", 1);
    player.Wait(0.1);
    EXPECT_TRUE(player.CanTap("Export Logs"));
    player.Key("F8");
    EXPECT_EQ(player.Game().totalBalls, balls) << "a touch on the panel is no shot";

    player.TapWhenReady("Open:SettingsPanel", 1);
    player.TapWhenReady("Close:SettingsPanel", 1);
    EXPECT_TRUE(Playtest::Solve(player).won);
}

} // namespace
} // namespace Vantor
