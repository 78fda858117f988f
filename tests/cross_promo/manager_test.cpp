/*
 * Drives the cross-promotion manager from start to finish in a simulated app: loading a campaign
 * document, fetching media from a loopback server, showing each kind of ad, and reporting results
 * and events. The usual path is to build creatives and a document as JSON text, start the app with
 * it, show an ad, run simulated seconds and tap named elements. Tests with a table start a new app
 * for each case, so impressions and results from one cannot affect the next. Many expected values
 * are times, which makes the length of each run part of the check.
 */
#include "core/numbers.h"
#include "cross_promo/cross_promo_initializer.h"
#include "cross_promo/promo_app.h"
#include "cross_promo/weighted_choice.h"
#include "engine/audio/audio_source.h"
#include "services/remote_config_client.h"

namespace Vantor::CrossPromo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Position = CrossPromoAdPosition;
using Service = ServiceModes::Name;

// The members initialise in the order they are declared. The creatives ask app for the address of
// its server and poster also uses store, so both must stay above them.
struct CrossPromotion : testing::Test {
    /// Makes the client hold another document, as a fetch by the game would.
    void Replace(const std::string& document) {
        app.Publish(document);
        // Fetched text is not in use until Activate is called. The second in between gives the
        // fetch time to finish.
        app->Service<RemoteConfigClient>().Fetch(0);
        app.Run(1);
        app->Service<RemoteConfigClient>().Activate();
        app.Frames(2);
    }

    PromoApp app;
    const std::string store = R"("storeLinks":{"android":"https://play.google.com/store?id=a.b&hl=en"})";
    const std::string poster = app.Creative("poster", "poster.jpg", store);
    const std::string banner = app.Creative("A", "banner.jpg", R"("adType":"banner")");
};

// The chosen ad is the first whose running sum lies above the draw. With weights 10 and 10, a draw
// of 9.9 takes the first and 10 the second, and a draw equal to the whole sum of 20 still yields
// the last. A weight of 0 is passed over even for a draw of 0.
TEST(WeightedChoice, WalksTheRunningSum) {
    const struct {
        int first, second;
        float draw;
        int expected;
    } cases[] = {{10, 10, 9.9f, 0}, {10, 10, 10, 1}, {10, 10, 20, 1}, {0, 5, 0, 1}};
    for (const auto& [first, second, draw, expected] : cases) {
        const AdList ads = {std::make_shared<CrossPromoAd>(CrossPromoAd{.Weight = first}),
                            std::make_shared<CrossPromoAd>(CrossPromoAd{.Weight = second})};
        EXPECT_EQ(PickByWeight(ads, draw), ads[expected]) << draw;
    }
}

TEST_F(CrossPromotion, WithoutFirebaseTheFallbackEndsTheStartAfterThirtySeconds) {
    int first = 0, second = 0, third = 0;
    CrossPromoManager::Init(*app, [&] { ++first; });
    CrossPromoManager::Init(*app, [&] { ++second; });
    // RunUntil returns the simulated seconds that passed, here the thirty-second wait plus a small
    // margin.
    EXPECT_NEAR(RunUntil(app, [&] { return first > 0; }), 30.5, 0.6);
    CrossPromoManager::Init(*app, [&] { ++third; });
    // The second callback came while the start was still under way and is dropped. The third came
    // after it and is called at once, with no frame in between.
    EXPECT_EQ(std::tuple(first, second, third), std::tuple(1, 0, 1));
    EXPECT_EQ(app.log.Count("(Disabled via config)"), 4);

    CrossPromoManager::Instance(*app)->ShowInterstitial(app.KeepResult());
    // A show while promotion is disabled still answers its caller, immediately and with an error.
    EXPECT_THAT(app.results, ElementsAre(AdResult::Error));
}

TEST_F(CrossPromotion, ASceneThatCarriesTheInitializerStartsPromotionOnItsFirstFrame) {
    app->scene.Create("Promotion").Add<CrossPromoInitializer>();
    // Adding the component does nothing yet; the manager appears with the first frame.
    EXPECT_EQ(CrossPromoManager::Instance(*app), nullptr);
    app.Frames(1);
    ASSERT_NE(CrossPromoManager::Instance(*app), nullptr);
    EXPECT_LT(RunUntil(app, [&] { return app.log.Count("(Disabled via config)") > 0; }), 60);
}

TEST_F(CrossPromotion, OnlyAShortValueIsWorthAFetchAndAFailureKeepsTheLastText) {
    app.Start("{}");
    RemoteConfigFetcher fetcher(*app, DocumentKey);
    // Waits until the callback has delivered a text and returns it. If none arrives, value()
    // throws and the test fails.
    const auto fetch = [&] {
        std::optional<std::string> text;
        fetcher.FetchConfig(app.Add<Component>(), [&](const std::string& json) { text = json; });
        RunUntil(app, [&] { return text.has_value(); });
        return text.value();
    };
    // This text has exactly ten characters and the next has eleven, which puts the limit between
    // them. A held value of up to ten characters leads to a fetch, and a longer one is returned as
    // it is.
    app.Publish("ten chars.");
    EXPECT_EQ(fetch(), "ten chars.");
    app.Publish("eleven char");
    app.Switch(Service::Remote, ServiceMode::Fail);
    // The failed fetch still answers, with the text held from before.
    EXPECT_EQ(fetch(), "ten chars.");
    app.Switch(Service::Remote, ServiceMode::Ok);
    EXPECT_EQ(fetch(), "eleven char");
    app.Publish("never fetched");
    // Eleven characters are already held, so the newly published text is not asked for.
    EXPECT_EQ(fetch(), "eleven char");
}

TEST_F(CrossPromotion, ReportsWhichTypesLoaded) {
    // The second creative names a file that the server does not have, so its download fails and
    // the rectangle never becomes ready.
    auto& manager = app.Start(app.Document({poster, app.Creative("lost", "none.jpg", R"("adType":"mrec")")},
                                           R"("enableDebugLogging":true,)"));
    // The poster is an interstitial, and an app-open show can use it too.
    EXPECT_TRUE(manager.IsAppOpenReady());
    EXPECT_FALSE(manager.IsMrecReady());
    // The shortened word matches both "OnAdLoaded" and "OnAdLoadFailed", so this counts one
    // success and one failure.
    EXPECT_EQ(app.log.Count("[CrossPromo] OnAdLoad"), 2);
    EXPECT_TRUE(app.log.Contains("OnAdLoaded: Interstitial"));
    EXPECT_TRUE(app.log.Contains("OnAdLoadFailed: Mrec (assets not ready)"));
}

TEST_F(CrossPromotion, AnInterstitialStopsTheGameAndOutlivesItsDocument) {
    auto& manager = app.Start(app.Document({poster, banner}));
    manager.ShowBanner(Position::TopLeft);
    // A speed other than 1, so that the check after closing can tell restoring the old value from
    // resetting it to normal.
    app->clock.timeScale = 0.5f;
    manager.ShowInterstitial(app.KeepResult());
    EXPECT_EQ(app->clock.timeScale, 0);
    EXPECT_TRUE(IsAudioPaused(*app));
    EXPECT_FALSE(manager.IsInterstitialReady());
    EXPECT_FALSE(app.Shows("PromoBanner:TopLeft"));

    // The skip button is due at five seconds. The replacement below runs one more second, which
    // carries the ad past that mark before it is tapped.
    app.Run(4.8);
    EXPECT_FALSE(app.Shows("Skip:Promotion"));
    // The new document lacks the poster that is on screen. The ad must keep its link, its buttons
    // and its events until it is closed.
    Replace(app.Document({banner}));
    manager.ForceRefreshConfig({});
    EXPECT_TRUE(app.Tap("OpenStore:Promotion"));
    EXPECT_TRUE(app.Tap("Skip:Promotion"));

    // One show gives one result, and the click outweighs the closing that followed.
    EXPECT_THAT(app.results, ElementsAre(AdResult::Clicked));
    EXPECT_THAT(app.opened, ElementsAre("https://play.google.com/store?id=a.b&hl=en"));
    EXPECT_EQ(app->clock.timeScale, 0.5f);
    EXPECT_FALSE(IsAudioPaused(*app));
    EXPECT_TRUE(app.Shows("PromoBanner:TopLeft"));
    // No interstitial is left because the document now in use holds just the banner.
    EXPECT_FALSE(manager.IsInterstitialReady());

    app.Run(5);
    const Journal events = app.Received("firebase");
    EXPECT_THAT(events.Only("crosspromo_click").Dump(),
                testing::HasSubstr(R"("ad_id":"poster","ad_type":"interstitial","media_type":"image",)"
                                   R"("campaign_id":"c","target_game":"a.b")"));
    const double watched = events.Only("crosspromo_close")["watch_duration"].AsDouble().value();
    // 4.8 seconds, one more during the replacement and the frames of the taps come to about six.
    EXPECT_NEAR(watched, 6, 0.2);
    // The number must be unchanged after being narrowed to a float and brought back through
    // ShortestDouble.
    EXPECT_EQ(watched, ShortestDouble(static_cast<float>(watched))) << "the seconds are a float";
    // The interstitial was requested once, so the count includes a second impression for the
    // banner that returned after it.
    EXPECT_EQ(events.All("crosspromo_impression").size(), 3u);
}

TEST_F(CrossPromotion, EachKindOffersItsWayOutOnTime) {
    enum Kind { Interstitial, AppOpen, Rewarded };
    const struct {
        Kind kind;
        const char *media, *members;
        double seconds;
        const char* button;
    } cases[] = {
        {Interstitial, "poster.jpg", R"("skipButtonDelaySeconds":-1)", 5, "Skip:Promotion"},
        {Interstitial, "poster.jpg", R"("skipButtonDelaySeconds":0)", 0, "Skip:Promotion"},
        {Interstitial, "poster.jpg", R"("skipButtonDelaySeconds":1e300)", 120, "Close:Promotion"},
        {Interstitial, "trailer.mp4", R"("skipButtonDelaySeconds":3)", 3, "Skip:Promotion"},
        {Interstitial, "trailer.mp4", R"("skipButtonDelaySeconds":3,"videoDurationSeconds":2)", 6,
         "Close:Promotion"},
        {AppOpen, "poster.jpg", "", 3, "Skip:Promotion"},
        {AppOpen, "trailer.mp4", "", 2, "Skip:Promotion"},
        {Rewarded, "poster.jpg", R"("adType":"rewarded","rewardedMinViewSeconds":0)", 8, "Close:Promotion"},
        {Rewarded, "trailer.mp4", R"("adType":"rewarded","skipButtonDelaySeconds":0)", 6, "Close:Promotion"},
    };
    for (const auto& [kind, media, members, seconds, button] : cases) {
        SCOPED_TRACE(std::string(media) + members);
        PromoApp run;
        auto& manager = run.Start(run.Document({run.Creative("ad", media, members)}));
        int rewards = 0;
        if (kind == Interstitial) manager.ShowInterstitial(run.KeepResult());
        if (kind == AppOpen) manager.ShowAppOpen(run.KeepResult());
        if (kind == Rewarded) manager.ShowRewarded([&] { ++rewards; }, run.KeepResult());

        const auto canLeave = [&] { return run.Shows("Skip:Promotion") || run.Shows("Close:Promotion"); };
        // The limit of 130 seconds has to exceed the longest case, 120.
        EXPECT_NEAR(RunUntil(run, canLeave, 130), seconds, 0.1);
        EXPECT_TRUE(run.Tap(button));
        run.Run(10);
        // The ten seconds before this check would expose a second result, since exactly one is
        // accepted.
        EXPECT_THAT(run.results, ElementsAre(kind == Rewarded ? AdResult::Completed : AdResult::Closed));
        EXPECT_EQ(rewards, kind == Rewarded);
    }
}

TEST_F(CrossPromotion, AShowThatFailsIsAnErrorThatCountsAndRestoresTheGame) {
    const std::pair<const char*, ServiceMode> cases[] = {{"bad.jpg", ServiceMode::Ok},
                                                         {"bad.mp4", ServiceMode::Ok},
                                                         {"poster.jpg", ServiceMode::Fail},
                                                         {"poster.jpg", ServiceMode::Silent}};
    for (const auto& [media, mode] : cases) {
        PromoApp run;
        for (const char* path : {"/media/bad.jpg", "/media/bad.mp4"})
            run.server.Serve(path, {.body = "#EXTM3U"});
        auto& manager = run.Start(run.Document({run.Creative("ad", media)}));
        run.Switch(Service::Overlay, mode);
        manager.ShowInterstitial(run.KeepResult());
        // The flag is compared as a count. An overlay that refuses answers within the call, while
        // the other cases have given no result yet.
        EXPECT_EQ(run.results.size(), mode == ServiceMode::Fail);
        // Long enough for the manager to give up on an overlay that never answers.
        run.Run(11);
        EXPECT_THAT(run.results, ElementsAre(AdResult::Error)) << media;
        EXPECT_EQ(run->clock.timeScale, 1);
        EXPECT_FALSE(run.Shows("Promotion"));
        // A failed show uses up one impression of the frequency cap, though no close event is sent
        // for it.
        EXPECT_EQ(run->prefs.GetInt("crosspromo_freq_ad_total"), 1);
        EXPECT_THAT(run.Received("firebase").All("crosspromo_close"), IsEmpty());
    }
}

TEST_F(CrossPromotion, BannersTakeTurnsInRealTimeUntilHidden) {
    auto& manager = app.Start(app.Document({banner, app.Creative("B", "icon.png", R"("adType":"banner")")}));
    // Stopped game time must not stop the banners.
    app->clock.timeScale = 0;
    manager.ShowBanner(Position::BottomCenter);
    // Four intervals and a second make 181 seconds, with banners at 0, 45, 90, 135 and 180: five
    // in all. The 50 seconds after hiding would fit a sixth.
    app.Run(45 * 4 + 1);
    manager.HideBanner(Position::BottomCenter);
    app.Run(50);
    EXPECT_EQ(app.shown.size(), 5u);
    // Finds no two equal neighbours, so the same banner never follows itself.
    EXPECT_EQ(std::ranges::adjacent_find(app.shown), app.shown.end());
    EXPECT_FALSE(app.Shows("PromoBanner:BottomCenter"));
}

TEST_F(CrossPromotion, AVideoRectangleIsNeitherRefreshedNorBroughtInByARefresh) {
    const std::string mrec = R"("adType":"mrec","refreshIntervalSeconds":2)";
    auto& manager = app.Start(app.Document(
        {app.Creative("still", "rectangle.jpg", mrec), app.Creative("film", "rectangle.webm", mrec)}));
    while (app.shown.empty() || app.shown.back() != "still") manager.ShowMrec(Position::TopRight);
    // The loop above ends with the still picture on screen. Clearing the list now leaves just what
    // the refreshes and the next call bring.
    app.shown.clear();
    app.Run(8.5);
    manager.ShowMrec(Position::TopRight);
    app.Run(8.5);
    // The two stills are refreshes from the first 8.5 seconds; an interval of exactly 2 would have
    // given four. The film comes from the explicit call and then stays, because nothing follows it
    // in the next 8.5 seconds.
    EXPECT_THAT(app.shown, ElementsAre("still", "still", "film"));
    EXPECT_TRUE(app.Shows("PromoMrec:TopRight"));
}

TEST_F(CrossPromotion, ThePeriodicRefreshRereadsTheHeldValueUntilItsIntervalIsZero) {
    auto& manager = app.Start(app.Document({poster}, R"("fetchIntervalSeconds":5,)"));
    app.Run(5.5);
    // This line is from the second load, after five seconds, which found the picture in the cache
    // and downloaded nothing.
    EXPECT_EQ(app.log.Count("Ad poster: ready=True, downloaded=0, cached=1"), 1);

    // The manager picks the new document up by itself at its next refresh. Its interval of 0 then
    // ends the refreshing, so the banner is logged once in spite of the 20 further seconds.
    Replace(app.Document({banner}, R"("fetchIntervalSeconds":0,)"));
    RunUntil(app, [&] { return manager.IsBannerReady(); });
    app.Run(20);
    EXPECT_EQ(app.log.Count("Ad A: ready="), 1);
}

TEST_F(CrossPromotion, OnlyWebAndMarketLinksAreOpened) {
    // The scheme is accepted in capitals as well, but it has to stand at the very start of the
    // link.
    const std::pair<std::string, bool> cases[] = {
        {"market://details?id=a.b", true}, {"HTTP://example.com/", true},    {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},    {"-x http://example.com", false}, {"", false}};
    for (const auto& [link, isOpened] : cases) {
        PromoApp run;
        const std::string links = R"("storeLinks":{"android":")" + link + "\"}";
        auto& manager =
            run.Start(run.Document({run.Creative("a", "poster.jpg", links),
                                    run.Creative("b", "banner.jpg", R"("adType":"banner",)" + links)}));
        manager.ShowBanner(Position::TopCenter);
        EXPECT_TRUE(run.Tap("PromoBanner:TopCenter"));
        manager.ShowInterstitial({});
        EXPECT_TRUE(run.Tap("OpenStore:Promotion"));
        // The banner and the interstitial each open the link once, or neither does. The taps
        // succeed either way, as the elements are shown even when their link is refused.
        EXPECT_EQ(run.opened, std::vector<std::string>(isOpened ? 2 : 0, link));
    }
}

} // namespace
} // namespace Vantor::CrossPromo
