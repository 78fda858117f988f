/*
 * Times the loading screen from app start to the game scene, with services working, with the
 * network failing, and with very long frames. The first two play through a TestPlayer; the last
 * runs the controller alone.
 */
#include "game/loading/loading_screen_controller.h"
#include "scenes/scenes.h"
#include "support/test_player.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

double SecondsToGame(TestPlayer& player) {
    player.WaitUntil([&] { return player.GetApp().scene.Name() == GameSceneName; });
    // Measured from the start of the app, so the 0.75 s waited earlier is part of the 2.5 s.
    return player.GetApp().clock.RealTime();
}

TEST(LoadingScreen, WarmsUpThenEntersTheGameAtTwoAndAHalfSeconds) {
    TestPlayer player;
    player.Wait(0.75);
    EXPECT_EQ(player.TextOf("percentText"), "10%");
    EXPECT_TRUE(player.TextOf("fancyText").starts_with("Stacking the"));
    EXPECT_FALSE(player.log.Contains("Gate ready"));

    EXPECT_NEAR(SecondsToGame(player), 2.5, 0.1);
    EXPECT_EQ(player.log.Count("[Loading] Gate ready: "), 6);
    EXPECT_TRUE(player.log.Contains("All SDK gates ready"));
}

TEST(LoadingScreen, GivesUpOnAGateAfterTwentySeconds) {
    TestPlayer player;
    player.SetService(ServiceModes::Name::Network, ServiceMode::Fail);
    EXPECT_NEAR(SecondsToGame(player), 20.2, 0.2);
    EXPECT_TRUE(player.log.Contains("Proceeding after safety timeout"));
}

TEST(LoadingScreen, LongFramesDoNotCutItShort) {
    TestApp app;
    app.Add<LoadingScreenController>([](auto& screen) {
        // With all six gates off, a single gate named None is reported instead.
        screen.waitForFirebase = screen.waitForRemoteConfig = screen.waitForAppMetrica = false;
        screen.waitForFacebook = screen.waitForAppsFlyer = screen.waitForAdmobConsent = false;
        screen.autoLoadNextScene = false;
    });
    int frames = 0;
    for (; frames < 100 && !app.log.Contains("Entering game"); ++frames) app->RunFrame(0.3);
    // Fifty frames of 0.3 s are 15 s, far beyond an ordinary start, so a long frame counts for
    // only part of its length.
    EXPECT_NEAR(frames, 50, 1);
    EXPECT_TRUE(app.log.Contains("Gate ready: None  (1/1)"));
}

} // namespace
} // namespace Vantor
