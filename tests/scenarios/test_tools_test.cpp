/*
 * Plays two sessions: without test mode the feedback panel stays out of sight, while with it the
 * player can get balls again for coins, and each panel button listed must make the desktop device
 * rumble.
 */
#include "desktop/desktop_device.h"
#include "support/veteran.h"

#include <gtest/gtest.h>

namespace Vantor {

TEST(TestTools, ReachTheDeviceAndSellBallsInTestModeOnly) {
    Veteran plain({{"AutoPlay", 1}});
    plain.EnterGame();
    EXPECT_FALSE(plain.IsVisible("Open:FeedbackTestPanel"));

    Veteran player({{"Coins", 1000}}, [](GameOptions& options) { options.settings.testMode = true; });
    player.EnterGame();
    player.Key("F8");
    player.SpendLastBall();
    player.TapWhenReady("AddBalls");
    EXPECT_EQ(player.TextOf("ballText"), "5");
    EXPECT_EQ(player.Store().GetInt("Coins"), 100);

    player.GoHome();
    player.Wait(2);
    const Json reachable = player.State()["buttons"];
    // Panels that are still open are closed first, from a list read before the first tap.
    for (const Json& button : reachable.Items())
        if (button.ToText().starts_with("Close:")) player.Tap(button.ToText());
    player.TapWhenReady("Open:FeedbackTestPanel");
    int rumbles = 0;
    DesktopDevice::Of(player.GetApp()).onRumble.Listen(player.Game(), [&](float, int) { ++rumbles; });
    for (const char* button : {"DoubleTick", "Punch", "TrailPulse", "Vibrate:Plain", "Vibrate:OneShot",
                               "LevelCompleteVibration", "Vibrate:RawPlain", "Vibrate:RawOneShot"}) {
        player.Wait(0.5);
        // Cleared after the wait, so pulses trailing from the previous button are not counted for
        // this one.
        rumbles = 0;
        player.Tap(button);
        EXPECT_GT(rumbles, 0) << button;
    }
}

} // namespace Vantor
