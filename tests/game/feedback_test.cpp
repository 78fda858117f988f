#include "desktop/desktop_device.h"
#include "desktop/local_review_flow.h"
#include "desktop/local_vibrator.h"
#include "game/feedback/haptic_manager.h"
#include "game/feedback/native_rate_us.h"
#include "game/feedback/settings_manager.h"
#include "game/feedback/sound_manager.h"
#include "support/veteran.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using testing::ElementsAre;
using Vibration = LocalVibrator::Vibration;

struct Haptics : testing::Test {
    Haptics() {
        app->Shared<LocalVibrator>().onVibrate.Listen(
            *app, [this](const Vibration& vibration) { felt.push_back(vibration); });
    }

    TestApp app;
    HapticManager& haptics = app.Add<HapticManager>();
    std::vector<Vibration> felt;
};

TEST_F(Haptics, AreLimitedByCooldownAndBucketButAWinAlwaysGetsThrough) {
    haptics.Tick();
    app.Frames(2);
    // Only two frames after the tick, so the cooldown swallows it.
    haptics.Impact();
    EXPECT_EQ(felt.size(), 1u);

    // Asked for every frame: the four tokens, then eight a second.
    for (int frame = 0; frame < 120; ++frame) {
        app.Frames();
        haptics.Tick();
    }
    // 120 frames are 2 s, which adds 2 * 8 = 16 tokens to the first four.
    EXPECT_NEAR(static_cast<double>(felt.size()), 4 + 16, 1);

    // The bucket has just been drained, so an ordinary request would probably be refused here; the
    // win pattern arrives whole.
    haptics.Success();
    EXPECT_EQ(felt.back(), (Vibration{{0, 12, 25, 12, 25, 25}, {0, 100, 0, 100, 0, 200}}));
}

TEST_F(Haptics, FallBackToTheLegacyCallsOnAnOldPhone) {
    // No frame passes between these four calls and all are felt, so the cooldown does not hold
    // them back. Without effects support the second list, the strengths, is left empty.
    haptics.TrailPulse(10);
    haptics.Vibrate(70);
    app->Shared<LocalVibrator>().supportsEffects = false;
    haptics.Fail();
    haptics.Vibrate(70);
    EXPECT_THAT(felt, ElementsAre(Vibration{{0, 20}, {0, 60}}, Vibration{{0, 70}, {0, 160}},
                                  Vibration{{0, 50}, {}}, Vibration{{0, 70}, {}}));
}

TEST_F(Haptics, AreDroppedQuietlyWhenThePhoneRefusesThem) {
    auto& settings = app.Add<SettingsManager>();
    auto& vibrator = app->Shared<LocalVibrator>();
    vibrator.refusesAll = true;
    // Both the effect path and the legacy path must swallow the refusal, in SettingsManager as
    // well as in HapticManager.
    for (const bool hasEffects : {true, false}) {
        vibrator.supportsEffects = hasEffects;
        haptics.Pop();
        haptics.Success();
        haptics.Vibrate(70);
        settings.Vibrate(70);
    }
    EXPECT_TRUE(felt.empty());
    EXPECT_THAT(app.log.lines, testing::IsEmpty());
}

TEST(RefusedVibration, LeavesEveryButtonWhole) {
    Veteran player({{"CurrentLevel", 12}, {"Coins", 1000}, {"Booster_Grenade", 0}});
    player.EnterGame();
    player.GetApp().Shared<LocalVibrator>().refusesAll = true;
    // Only lines logged from here on are judged, not those from entering the game.
    const std::size_t linesBefore = player.log.lines.size();
    player.Tap("UseBooster:Grenade"); // none left, so it offers one
    player.TapWhenReady("buyWithCoinsButton", 1);
    // The purchase has to go through completely: 900 of the 1000 coins are spent, one grenade is
    // stored and its button can be used again.
    EXPECT_EQ(player.Game().totalCoins, 100);
    EXPECT_EQ(player.Store().GetInt("Booster_Grenade"), 1);
    EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap("UseBooster:Grenade"); }, 2));
    for (std::size_t i = linesBefore; i < player.log.lines.size(); ++i)
        EXPECT_EQ(player.log.lines[i].level, Log::Level::Info) << player.log.lines[i].text;
}

TEST(SettingsPanel, SwitchesTakeEffectAndOutliveARestart) {
    TestPlayer player;
    player.EnterGame();
    player.TapWhenReady("Open:SettingsPanel");
    for (const char* toggle : {"ToggleSound", "ToggleMusic", "ToggleVibration"}) player.TapWhenReady(toggle);
    // The odd capitals belong to the stored key. The default of 1 makes the check fail if nothing
    // was written.
    EXPECT_EQ(player.GetApp().prefs.GetInt("MUsic", 1), 0);

    player.Restart();
    player.EnterGame();
    App& app = player.GetApp();
    const SoundManager& sound = *SoundManager::Instance(app);
    // After the restart the components are new, so these values can only come from what was saved.
    EXPECT_TRUE(sound.buttonAS->IsMuted() && sound.coinAddAS->IsMuted() && sound.gameBGSoundAS->IsMuted());
    EXPECT_FALSE(HapticManager::Instance(app)->VibrationOn);
    EXPECT_EQ(SettingsManager::Instance(app)->vibrationImage->sprite, Sprite("vibration_off"));
}

TEST(SettingsPanel, OpensALinkOnlyWhenOneIsSet) {
    TestPlayer player([](GameOptions& options) {
        // Only the privacy link is set, so tapping RateUS must open nothing, and the panel must
        // still close afterwards.
        options.settings.values.Set("links", Json::Map{{"privacy", "https://example.org/privacy"}});
    });
    std::vector<std::string> opened;
    DesktopDevice::Of(player.GetApp()).onOpenUrl.Listen(player.GetApp(), [&](const std::string& url) {
        opened.push_back(url);
    });
    player.EnterGame();
    for (const char* button : {"Open:SettingsPanel", "Privacy", "RateUS", "Close:SettingsPanel"})
        player.TapWhenReady(button);
    EXPECT_THAT(opened, ElementsAre("https://example.org/privacy"));
}

TEST(Review, LaunchesOnlyAfterASuccessfulRequest) {
    TestApp app;
    auto& review = app.Add<NativeRateUs>();
    // The same component asks twice: the failed request launches nothing and does not block the
    // later one.
    for (const ServiceMode network : {ServiceMode::Fail, ServiceMode::Ok}) {
        app->Shared<ServiceModes>()[ServiceModes::Name::Network] = network;
        review.TryRequestReview();
        app.Frames(3);
    }
    EXPECT_EQ(app.log.Count("[NativeRateUs] Request review flow failed: ErrorRequestingFlow"), 1);
    EXPECT_EQ(dynamic_cast<LocalReviewFlow&>(app->Service<ReviewFlow>()).LaunchCount(), 1);
}

} // namespace
} // namespace Vantor
