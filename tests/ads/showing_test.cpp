/*
 * Checks what happens between a request for an ad and the callback that ends it, and how banner
 * and MREC views are placed and replaced. Requests go through the policy, which applies the game's
 * rules, or straight to the mediation. Run and Frames advance simulated time, CloseAd stands for
 * the player, and Calls counts how often a callback ran. An app has to run for a moment before its
 * first ad is ready to show.
 */
#include "ads/ads_app.h"

namespace Vantor {
namespace {

using enum AdKind;
using Mediation = AdsApp::Mediation;

// Just the exact text "true" removes ads, so "True" does not. Level 2 is too low and level 3 is
// enough. After three seconds an interval of 2 has passed and one of 60 has not, while zero or
// less never holds an ad back. A refused request calls back at once; a shown ad leaves the
// callback waiting.
TEST(AdPolicy, AWinShowsAnInterstitialOnlyWhenEveryRuleAllows) {
    const struct {
        const char* removed;
        int level, interval;
        bool isLoaded, shows;
    } cases[] = {
        {"", 3, 2, true, true},  {"True", 3, -5, true, true}, {"true", 3, 0, true, false},
        {"", 2, 0, true, false}, {"", 3, 60, true, false},    {"", 3, 0, false, false},
    };
    for (const auto& [removed, level, interval, isLoaded, shows] : cases) {
        // Loading another format instead leaves the interstitial missing while the rest of the
        // start stays the same.
        AdsApp app({isLoaded ? Interstitial : Rewarded});
        app->prefs.SetString("RemoveAds", removed);
        app.Policy().defaultAdsInterval = interval;
        app.Run(3);
        Calls done;
        app.Policy().TryShowInterstitialOnWin(level, done.Callback());
        EXPECT_EQ(app.IsAdOnScreen(), shows);
        EXPECT_EQ(done.count, shows ? 0 : 1);
    }
}

TEST(AdPolicy, ARewardedAdShowsEvenWithAdsRemovedAndRestartsTheInterval) {
    AdsApp app({Interstitial, Rewarded});
    app.Policy().defaultAdsInterval = 20;
    app->prefs.SetString("RemoveAds", "true");
    app.Run(25);
    app.Policy().ShowRewarded({}, {}, "free_heart");
    app.CloseAd();
    // Otherwise the removed ads, and not the interval, would explain the refusal below.
    app->prefs.Delete("RemoveAds");

    for (const bool shows : {false, true}) {
        // The first pass is 11 seconds after the rewarded ad, short of 20, and the second is 22.
        // Had the rewarded ad not restarted the interval, the first would show too, 36 seconds
        // after the start.
        app.Run(11);
        app.Policy().TryShowInterstitialOnWin(5, {});
        EXPECT_EQ(app.IsAdOnScreen(), shows);
    }
}

TEST(AdPolicy, WithoutMediationEveryRequestTakesItsNoAdPath) {
    MeasuredApp app;
    Calls done, reward, unavailable;
    AdsHandler& policy = AdsHandler::Instance(*app);
    // With no interval to wait for, the missing mediation is what sends the win down its no-ad
    // path.
    policy.defaultAdsInterval = 0;
    policy.ArmAdsForLevel(10);
    policy.TryShowInterstitialOnWin(10, done.Callback());
    policy.ShowRewarded(reward.Callback(), unavailable.Callback(), "free_heart");
    EXPECT_EQ(std::tuple(done.count, reward.count, unavailable.count), std::tuple(1, 0, 1));
}

TEST(AdShowing, ARewardIsPaidFiveFramesAfterAWatchedAdAndNeverAfterAnEarlyClose) {
    AdsApp app({Rewarded});
    app.Run(3);
    Calls early, watched;
    app.Ads().ShowAd(Rewarded, early.Callback());
    // The reward needs five seconds of watching, so 4.9 and 5.1 stand on either side of the limit.
    app.Run(4.9);
    app.CloseAd();
    app.Run(1);

    app.Ads().ShowAd(Rewarded, watched.Callback());
    app.Run(5.1);
    app.CloseAd();
    // The callback waits for the fifth frame after closing, so after four it must still be
    // outstanding.
    app.Frames(4);
    EXPECT_EQ(watched.count, 0);
    app.Frames(1);
    EXPECT_EQ(watched.count, 1);
    EXPECT_EQ(early.count, 0);
}

TEST(AdShowing, ARewardReportedAfterItsAdHasClosedPaysNoAd) {
    const struct {
        const char* story;
        // Both are seconds counted from the closing of the first ad. In the second case the next
        // ad is open from 0.3 to 2.3 and the report comes at 1.5. The next ad stays open for two
        // seconds at most, too short to earn a reward itself, so the one report counted belongs to
        // the first ad.
        double lateBy, nextShownAfter;
    } cases[] = {
        {"with no ad open, then the next ad is closed early", 0, 1},
        {"while the next ad, of another unit, is open and then closed early", 1.5, 0.3},
    };
    for (const auto& [story, lateBy, nextShownAfter] : cases) {
        SCOPED_TRACE(story);
        AdsApp app({Rewarded});
        for (const char* unit : {"R1", "R2", "R3", "RB"})
            app.Kit().Behaviour(unit).rewardLateSeconds = lateBy;
        int reported = 0;
        app.Kit().Events(Rewarded).rewardReceived.Listen(
            *app, [&](const std::string&, const AdReward&) { ++reported; });
        app.Run(3);
        Calls watched, next;
        app.Ads().ShowAd(Rewarded, watched.Callback());
        const std::string firstUnit = app.Ads().Manager(Rewarded)->currentActiveId;
        app.Run(5.1);
        app.CloseAd();

        app.Run(nextShownAfter);
        app.Ads().ShowAd(Rewarded, next.Callback());
        ASSERT_TRUE(app.IsAdOnScreen());
        // The report must name a unit other than the one on screen, or this case would not test
        // what its story says.
        if (lateBy > nextShownAfter) {
            EXPECT_NE(app.Ads().Manager(Rewarded)->currentActiveId, firstUnit);
        }
        app.Run(lateBy + 0.5);
        app.CloseAd();
        app.Run(1);
        EXPECT_EQ(reported, 1);
        EXPECT_EQ(std::pair(watched.count, next.count), std::pair(0, 0));
    }
}

TEST(AdShowing, ASecondRequestNeverDisplacesTheFirst) {
    for (const AdKind kind : {Interstitial, Rewarded}) {
        AdsApp app({kind});
        app.Run(3);
        Calls first, later;
        app.Ads().ShowAd(kind, first.Callback());
        app.Ads().ShowAd(kind, later.Callback());
        app.Run(6);
        app.CloseAd();
        // Two frames fall between the closing of the ad and its callback. A request made in this
        // gap must not replace the callback that is still due.
        app.Frames(2);
        app.Ads().ShowAd(kind, later.Callback());
        // A refused interstitial request calls back at once, here twice, because the game waits to
        // go on. A refused rewarded request stays silent, since its callback would pay a reward.
        EXPECT_EQ(later.count, kind == Interstitial ? 2 : 0);
        EXPECT_EQ(first.count, 0);

        app.Run(1);
        EXPECT_EQ(first.count, 1);
        EXPECT_EQ(app.Ads().Metrics().totalAdsShown, 1);
    }
}

TEST(AdShowing, AUnitThatFailsToDisplayIsLoadedAgainAndNeverLoggedAsHidden) {
    for (const auto& [kind, unit] : {std::pair(Interstitial, "I1"), {Rewarded, "R1"}, {AppOpen, "A1"}}) {
        AdsApp app({kind});
        app.Kit().Behaviour(unit).displayFailureRate = 1;
        // An app open ad is refused in the first ten seconds, so the run has to be longer than
        // that.
        app.Run(11);
        Calls done;
        app.Ads().ShowAd(kind, done.Callback());
        EXPECT_FALSE(app.Kit().IsReady(kind, unit));
        app.Run(1);
        EXPECT_TRUE(app.Kit().IsReady(kind, unit));
        EXPECT_EQ(done.count, kind == Interstitial ? 1 : 0);

        const std::string title = kind == AppOpen ? "App Open" : std::string(NameOf(kind));
        EXPECT_EQ(app.log.Count(title + " display failed: "), 1) << title;
        EXPECT_EQ(app.log.Count(title + " loading again after a failed display: " + unit), 1) << title;
        EXPECT_FALSE(app.log.Contains(" hidden: ")) << title;
    }
}

TEST(AdShowing, ARewardedRequestWithOnlyAnInterstitialReadyEndsInAFallbackEvent) {
    AdsApp app({Interstitial});
    app.Run(3);
    Calls any;
    // One counter serves both callbacks, so a call to either of them would show.
    app.Policy().ShowRewarded(any.Callback(), any.Callback(), "free_heart");
    app.Run(3);
    EXPECT_EQ(any.count, 0);
    EXPECT_FALSE(app.IsAdOnScreen());
    EXPECT_EQ(app.Received("firebase").Only("rewarded_fallback")["placement"], Json("free_heart"));
    EXPECT_TRUE(app.Ads().IsAnyAdAvailable(Rewarded));
}

TEST(AdShowing, AnAppOpenAdGreetsAReturnFromLevelTenDespiteTheTenSecondRule) {
    AdsApp app({AppOpen});
    app.Run(9);
    app.Ads().ShowAd(AppOpen);
    EXPECT_FALSE(app.IsAdOnScreen());

    // Level 9 comes first because the ad shown at level 10 stays on screen.
    for (const int level : {9, 10}) {
        app->prefs.SetInt("CurrentLevel", level);
        app->SetPaused(true);
        app->SetPaused(false);
        app.Frames();
        EXPECT_EQ(app.IsAdOnScreen(), level == 10);
    }
}

TEST(AdShowing, LeavingRightAfterAnAdIsWarnedOfAndClassified) {
    for (const auto& [stay, behavior] :
         {std::pair(1.0, "immediate_exit"), {10, "quick_exit"}, {31, "continued_playing"}}) {
        AdsApp app({Interstitial});
        app.Run(3);
        app.Ads().ShowAd(Interstitial);
        app.CloseAd();
        app.Run(stay);
        app->SetFocused(false);
        // The time away must not count as playing: after a stay of 1 second, 31 have passed in
        // all, yet the result is still an immediate exit.
        app.Run(30);
        EXPECT_EQ(app.Ads().LastPostAdBehavior()["user_behavior"], Json(behavior));
        EXPECT_EQ(app.log.Contains("User exited within"), stay < 5);
        EXPECT_EQ(app.log.Contains("User churned immediately"), stay < 3);
    }
}

TEST(AdViews, AVisibleViewGivesWayToABetterUnitInTheSamePlace) {
    for (const auto& [kind, x] : {std::pair<AdKind, std::string>(Banner, "B"), {MREC, "M"}}) {
        AdsApp app({kind});
        for (const char* rank : {"2", "3", "B"}) app.Kit().Behaviour(x + rank).revenue = 0;
        // The best unit arrives after four seconds, so at three the second unit takes the place.
        // By the sixth second the first has loaded and replaces it.
        app.Kit().Behaviour(x + "1").latencySeconds = 4;
        app.Run(3);
        app.Ads().ShowAd(kind, {}, "default", AdViewPosition::TopCenter, AdViewPosition::TopCenter);
        app.Frames(2);
        ASSERT_TRUE(app.View(x + "2"));

        app.Run(3);
        EXPECT_FALSE(app.View(x + "2"));
        EXPECT_NEAR(app.View(x + "1").value().max.y, 960, 0.1);

        // One refresh period gives the same view its second impression without another request to
        // show it.
        app.Run(LocalAdKit::ViewRefreshSeconds + 4);
        EXPECT_EQ(app.Ads().Metrics().impressionsByUnit.at(x + "1"), 2);
        kind == Banner ? app.Ads().HideBanner() : app.Ads().HideMRec();
        EXPECT_FALSE(app.View(x + "1"));
    }
}

TEST(AdViews, DualBannersStandSideBySideAndEndWithTheManager) {
    AdsApp app({Banner});
    app.Run(1);
    app.Ads().ShowDualBanners();
    app.Run(1);
    EXPECT_LE(app.View("B1").value().max.x, app.View("BB").value().min.x);

    app.Ads().GetObject().Destroy();
    // The views go within two frames of the manager's destruction, not in the call itself.
    app.Frames(2);
    EXPECT_FALSE(app.View("B1") || app.View("BB"));
}

TEST(AdViews, TheStartBannerShowsUnlessAdsAreRemoved) {
    for (const bool isRemoved : {false, true}) {
        AdsApp app({Banner}, [](Mediation& ads) { ads.bannerConfig.showBannerFromStart = true; });
        // The preference is set before the first Run, so it is in place when the start decides
        // about the banner.
        if (isRemoved) app->prefs.SetString("RemoveAds", "true");
        app.Run(3);
        EXPECT_EQ(app.View("B1").has_value(), !isRemoved);
    }
}

class RandomKitOutcomes : public testing::TestWithParam<int> {};

// Takes random actions against units with random delays and failures, and checks the load limits
// after each frame, so that a breach of one frame is caught too. The parameter seeds the
// generator, which makes a failing run repeatable.
TEST_P(RandomKitOutcomes, NeverLoseOrRepeatACallbackOrLeakALoadSlot) {
    AdsApp app({AllAdKinds.begin(), AllAdKinds.end()});
    Random random(GetParam());
    const auto forEachUnit = [&](auto change) {
        for (const char x : std::string("IRBMA"))
            for (const char rank : std::string("123B")) change(app.Kit().Behaviour({x, rank}));
    };
    forEachUnit([&](AdUnitBehaviour& unit) {
        unit = {.latencySeconds = random.Range(0, 6), .fillRate = random.Value(), .displayFailureRate = 0.3};
    });

    int earned = 0;
    app.Kit().Events(Rewarded).rewardReceived.Listen(*app,
                                                     [&](const std::string&, const AdReward&) { ++earned; });
    // A deque leaves its elements in place as it grows, so callbacks still outstanding keep
    // counting into their own Calls.
    std::deque<Calls> wins, rewards;
    const auto paid = [&] { return std::ranges::count(rewards, 1, &Calls::count); };

    for (int turn = 0; turn < 300; ++turn) {
        switch (random.Index(7)) {
        case 0: app.Policy().TryShowInterstitialOnWin(10, wins.emplace_back().Callback()); break;
        case 1: app.Policy().ShowRewarded(rewards.emplace_back().Callback(), {}, "free_heart"); break;
        case 2: app.Policy().ArmAdsForLevel(10); break;
        case 3:
            app->SetPaused(true);
            app->SetPaused(false);
            break;
        default:
            if (app.IsAdOnScreen()) app.CloseAd();
        }
        // Zero frames lets two actions fall into the same frame.
        for (int frames = random.Pick(std::array{0, 1, 3, 60, 320}); frames > 0; --frames) {
            app.Frames();
            int inFlight = 0;
            for (const AdKind kind : AllAdKinds) {
                ASSERT_LE(app.Ads().Manager(kind)->concurrentLoads, 3);
                inFlight += app.Ads().Manager(kind)->concurrentLoads;
            }
            ASSERT_EQ(app.Ads().GlobalConcurrentLoads(), inFlight);
            ASSERT_LE(inFlight, 5);
            ASSERT_LE(paid(), earned);
        }
    }

    if (app.IsAdOnScreen()) app.CloseAd();
    forEachUnit([](AdUnitBehaviour& unit) { unit.fillRate = 1; });
    // With each unit filling again, this gives pending retries and callbacks time to finish. After
    // it, a win without its one call is a lost callback.
    app.Run(90);
    EXPECT_EQ(app.Ads().GlobalConcurrentLoads(), 0);
    for (const Calls& win : wins) EXPECT_EQ(win.count, 1);
    for (const Calls& reward : rewards) EXPECT_LE(reward.count, 1);
    // Without a single reward earned, the comparison below would pass and prove nothing.
    EXPECT_GT(earned, 0);
    EXPECT_EQ(paid(), earned);
}

// Range leaves out its end, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Ads, RandomKitOutcomes, testing::Range(1, 6));

} // namespace
} // namespace Vantor
