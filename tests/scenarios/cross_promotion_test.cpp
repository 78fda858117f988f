/*
 * Plays the whole game against a loopback server and judges promotions by screen pixels, tappable
 * controls and the panel's status text. The fixture writes the campaign document and sets test
 * mode before launching, and each launch restarts the player and ends with the test panel open.
 * One test follows full-screen promotions to their results. The other launches again on the same
 * folder, so what it draws has to come from what the first launch stored.
 */
#include "cross_promo/cross_promo_test_buttons.h"
#include "engine/gui/gui_layer.h"
#include "engine/render/screenshot.h"
#include "support/example_campaign.h"
#include "support/test_player.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

/// The whole game in test mode on the example campaign, with the promotion panel open.
struct ExampleCampaign : testing::Test {
    void SetUp() override {
        player.options.remote = player.folder.Path() / "remote.json";
        player.options.settings.testMode = true;
        WriteFile(player.options.remote, ServeExampleCampaign(server));
        Launch();
    }

    void Launch() {
        player.Restart();
        player.EnterGame();
        EXPECT_FALSE(player.CanTap("Hide All Banners")) << "the panel waits until it is wanted";
        if (player.CanTap("Close")) player.Tap("Close"); // the ad debug panel
        player.TapWhenReady("Open:CrossPromoTestPanel");
        ASSERT_TRUE(player.WaitUntil([this] { return player.CanTap("Show Interstitial"); }));
    }

    std::string Status() const {
        return player.GetApp().scene.Find<CrossPromo::CrossPromoTestButtons>()->Status();
    }

    /// The rectangles' buttons repeat the captions of the banners', further down.
    void TapLowest(std::string_view caption) {
        // The last match in the order of Controls() wins, with no heights compared, so the
        // rectangles' buttons must be listed after the banners'. Without a match the point stays
        // at zero.
        Vec2 point{0};
        for (const auto& control : player.GetApp().Shared<GuiLayer>().Controls())
            if (control.text == caption) point = control.center;
        player.Touch(point / player.GetApp().screenSize);
    }

    /// Whether the screen has about that colour at a point, given in fractions from the top left.
    testing::AssertionResult Sees(unsigned color, Vec2 at) {
        const Picture screen = player.Renderer().Capture();
        // The product is cut to whole pixels, so both fractions must stay below 1: a y of 1 gives
        // a row past the last, where at() throws.
        const glm::ivec2 pixel = at * Vec2(screen.width, screen.height);
        const std::uint8_t* seen = &screen.pixels.at((pixel.y * screen.width + pixel.x) * 4);
        // Red, green and blue are compared on a scale of 0 to 1, without alpha. One channel off by
        // 38 still passes, as 38 / 255 is 0.149; off by 39 fails at 0.153.
        const float distance = glm::distance(Vec3(seen[0], seen[1], seen[2]) / 255.0f, Vec3(Rgb(color)));
        return testing::AssertionResult(distance < 0.15f)
               << fmt::format("{} {} {}", seen[0], seen[1], seen[2]);
    }

    // Declared before the player so that it is destroyed after it and can answer for as long as
    // the game runs.
    LoopbackServer server;
    TestPlayer player;
};

TEST_F(ExampleCampaign, FullScreenPromotionsAreDrawnAndReportTheirResults) {
    player.Tap("Show Interstitial");
    player.Wait(1);
    EXPECT_TRUE(Sees(0x9461F0, {0.1f, 0.01f}));
    EXPECT_FALSE(player.CanTap("Hide All Banners"));
    player.TapWhenReady("Skip:Promotion");
    player.Wait(0.1);
    EXPECT_EQ(Status(), "Interstitial result: Closed");

    player.Tap("Show Rewarded");
    player.Wait(2);
    EXPECT_TRUE(Sees(0x4FB8FF, {0.1f, 0.99f})) << "the video";
    ASSERT_TRUE(player.WaitUntil([this] { return Status() == "REWARD GRANTED!"; }));
    EXPECT_TRUE(Sees(0x3FD9B8, {0.1f, 0.99f})) << "the companion image";
    player.Tap("Close:Promotion");
    player.Wait(0.1);
    EXPECT_EQ(Status(), "Rewarded result: Completed");

    player.SetService(ServiceModes::Name::Overlay, ServiceMode::Fail);
    player.Tap("Show App Open");
    EXPECT_EQ(Status(), "App open result: Error");
    // A show that fails must not leave the game's clock stopped or slowed.
    EXPECT_EQ(player.GetApp().clock.timeScale, 1);
}

TEST_F(ExampleCampaign, BannersAndRectanglesAreDrawnFromTheCacheAtASecondStart) {
    const int requests = server.TotalRequests();
    Launch();
    EXPECT_EQ(server.TotalRequests(), requests);

    // Two shows at one position bring both of the example's creatives.
    int iconBanners = 0, imageBanners = 0, videos = 0, stills = 0;
    for (int show = 0; show < 2; ++show) {
        player.Tap("TopL");
        TapLowest("BotL");
        player.Wait(0.5);
        // Each check is turned into 0 or 1 rather than expected, since either creative may come
        // first. One shown twice would give 2 and 0 in place of 1 and 1.
        iconBanners += bool(Sees(0xFFF6E3, {0.002f, 0.002f}));
        imageBanners += bool(Sees(0xFFC933, {0.002f, 0.002f}));
        videos += bool(Sees(0x3FD9B8, {0.01f, 0.99f}));
        stills += bool(Sees(0xFF8A2B, {0.01f, 0.99f}));
    }
    EXPECT_EQ(std::tuple(iconBanners, imageBanners, videos, stills), std::tuple(1, 1, 1, 1));
    EXPECT_EQ(Status(), "MREC: BottomLeft");

    player.Tap("Hide All Banners");
    EXPECT_FALSE(player.IsVisible("PromoBanner:TopLeft"));
    EXPECT_TRUE(player.IsVisible("PromoMrec:BottomLeft"));
    player.Tap("Force Refresh Config");
    EXPECT_EQ(Status(), "Config refreshed!");
    player.Tap("Close:CrossPromoTestPanel");
    EXPECT_TRUE(player.WaitUntil([this] { return !player.CanTap("Hide All Banners"); }, 0.1));
}

} // namespace
} // namespace Vantor
