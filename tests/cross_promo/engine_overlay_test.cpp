/*
 * Runs the engine-drawn overlay in a simulated app and checks its buttons, countdowns, callbacks
 * and fallbacks. Each test shows an ad through the fixture, lets time pass, taps elements by name
 * and then reads the words that the callbacks left in one list. That list is not emptied between
 * two shows in a test, so its order tells the story of both. Timing matters, since taps take
 * frames of their own.
 */
#include "cross_promo/assets/asset_downloader.h"
#include "cross_promo/promo_app.h"
#include "cross_promo/ui/cross_promo_ui.h"
#include "engine/scene/resources.h"

namespace Vantor::CrossPromo::UI {
namespace {

using testing::ElementsAre;

struct EngineOverlay : testing::Test {
    // Creates the overlay and shows the ad with callbacks that each add one word to heard. Calling
    // it again in the same test replaces what the earlier call showed.
    CrossPromoUI& Show(const CrossPromoAd& ad, const char* video = "", const char* companion = "none") {
        // Builds a callback from a word. It keeps the bare pointer, which is fine for the string
        // literals passed below because they live as long as the program.
        const auto note = [this](const char* what) { return [this, what] { heard.emplace_back(what); }; };
        CrossPromoUI& ui = CrossPromoUI::Create(*app);
        ui.ShowAd(ad, AssetDownloader::LoadTextureFromDisk(ExampleMedia("poster.jpg")), ExampleMedia(video),
                  ExampleMedia(companion), note("cta"), note("closed"), note("skipped"), note("ended"),
                  note("reward"));
        return ui;
    }

    PromoApp app;
    std::vector<std::string> heard;
    const CrossPromoAd videoAd{
        .MediaType = MediaType::Video, .CloseButtonDelaySeconds = -1, .SkipButtonDelaySeconds = 2};
};

TEST_F(EngineOverlay, ARewardedImageCountsDownThenPaysAndOffersToClose) {
    const CrossPromoUI& ui = Show({.AdType = AdType::Rewarded,
                                   .CloseButtonDelaySeconds = -1,
                                   .RewardedMinViewSeconds = 2.5f,
                                   .ShowCtaDuringPlayback = true});
    EXPECT_EQ(app.TextOf("CTALabel"), "Install");
    // The remaining time is rounded up: 2.5 shows as 3, after 1.05 seconds 1.45 shows as 2, and
    // after 2.1 seconds 0.4 shows as 1. The third run passes 2.5, so the close button is there
    // afterwards.
    for (const char* text : {"Close in 3s", "Close in 2s", "Close in 1s"}) {
        EXPECT_EQ(app.TextOf("CountdownLabel"), text);
        EXPECT_FALSE(app.Shows("CloseButton"));
        app.Run(1.05);
    }
    app.Tap("CTAButton");
    app.Tap("CloseButton");
    // The reward comes first because it is paid when the countdown ends, before either tap.
    EXPECT_THAT(heard, ElementsAre("reward", "cta", "closed"));
    EXPECT_FALSE(ui.IsShowing() || app.Shows("CrossPromoOverlay"));
}

TEST_F(EngineOverlay, ADelayedCloseButtonIgnoresTouchesUntilItFadesIn) {
    const CrossPromoUI& ui = Show({.CloseButtonDelaySeconds = 2});
    // Too early to count: the list at the end holds a single "closed".
    app.Tap("CloseButton");
    app.Run(2.07);
    EXPECT_TRUE(ui.IsShowing());
    // Just past the two-second delay the button is about half faded in, and the next tap already
    // works on it.
    EXPECT_NEAR(ui._closeButton->_canvasGroup->alpha, 0.5, 0.15);
    app.Tap("CloseButton");
    EXPECT_THAT(heard, ElementsAre("closed"));
}

TEST_F(EngineOverlay, AVideoCanBeSkippedOrWatchedToItsCompanion) {
    Show(videoAd, "trailer.mp4");
    EXPECT_EQ(app.TextOf("SkipCountdownLabel"), "Skip in 2s");
    app.Run(2.1);
    app.Tap("SkipButton");

    Show(videoAd, "trailer.mp4", "end_card.jpg");
    app.Run(3);
    app->SetPaused(true);
    // A minute of pause must not use up the film. Three seconds played before it, so about three
    // more remain until the companion image appears.
    app.Run(60);
    app->SetPaused(false);
    EXPECT_NEAR(RunUntil(app, [&] { return app.Shows("ImageView"); }), 3, 0.1);
    EXPECT_FALSE(app.Shows("SkipButton") || app.Shows("VideoView"));
    app.Tap("CloseButton");
    // "skipped" belongs to the first show, which has no companion and adds nothing more. The
    // second adds "ended" and "reward" when its film runs out, then "closed" for the tap.
    EXPECT_THAT(heard, ElementsAre("skipped", "ended", "reward", "closed"));
}

TEST_F(EngineOverlay, ABrokenVideoFallsBackToItsCompanionOrCloses) {
    // A picture passed as the film cannot be played. With a companion the overlay turns to that
    // image and offers its buttons within three frames.
    Show(videoAd, "icon.png", "end_card.jpg");
    app.Frames(3);
    EXPECT_TRUE(app.Shows("ImageView") && app.Shows("CloseButton") && app.Shows("CTAButton"));

    Show(videoAd, "icon.png");
    app.Frames(3);
    // The single word comes from the second show, which has nothing to fall back on. Falling back
    // to a companion in the first reported neither an end nor a reward.
    EXPECT_THAT(heard, ElementsAre("closed"));
}

TEST_F(EngineOverlay, ATemplateIsUsedWhenItCarriesTheComponent) {
    for (const bool hasComponent : {true, false}) {
        app.Restart();
        // Set after Restart, so that the template belongs to the app the overlay is about to be
        // created in.
        app->Shared<Resources>().templates["CrossPromoOverlay"] = [hasComponent](Object& root) {
            root.tag = "Template";
            if (hasComponent) root.Add<CrossPromoUI>();
        };
        EXPECT_EQ(Show(videoAd).GetObject().tag == "Template", hasComponent);
        // The comparison treats the flag as a count of 1 or 0. A template without the component
        // must not be left behind in the scene.
        EXPECT_EQ(app->scene.FindTagged("Template").size(), hasComponent);
    }
}

} // namespace
} // namespace Vantor::CrossPromo::UI
