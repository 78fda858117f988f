/*
 * Builds the unlock screen and the win screen as hidden widget trees, and stores their objects in
 * the GameManager's fields, which is how the game reaches them. Both follow one pattern: a
 * full-window background on the canvas, then a separate hidden panel on the portrait column.
 * Background and panel are hidden separately, so both have to be shown for a complete screen. On
 * the win screen, a coin burst also links the reward's coins to the coin counter and calls back
 * into the game as its particles arrive.
 */
#include "engine/audio/audio_source.h"
#include "game/effects/currency_ui_particle_system.h"
#include "game/feedback/settings_manager.h"
#include "game/flow/punch_animation.h"
#include "scenes/screens/screen_kit.h"
#include "scenes/screens/touch_effects.h"

namespace Vantor {
namespace {

// Hands the widget back so that hiding can wrap the expression that creates it.
Widget Hidden(const Widget& widget) {
    widget.GetObject().Hide();
    return widget;
}

/// Stands behind every screen, and takes the touches that would reach the world.
Object& AddBackground(const ScreenKit& kit, std::string name, Vec2 focus, Color light) {
    // A frame blocks touches, and `Fill()` on the canvas rather than the column covers the sides
    // of a wide window too.
    const Widget background = Hidden(kit.canvas.Frame(std::move(name), {}, Fill()));
    background.GetObject().Get<Image>()->color = Rgb(0x33239A, 0.74f);
    background.GetObject().MoveToBack();
    AddSunburst(background, focus, 1300, light);
    return background.GetObject();
}

void AddBanner(const Widget& screen, std::string title, Tone tone) {
    const Widget banner = screen.Frame("Banner", RibbonSprite(tone), At({0, 450}, {800, 150}));
    // The scale applies to ribbon and title together: 800 by 150 becomes 1000 by 187.5.
    banner.GetObject().localScale = Vec3(1.25f);
    banner.Label("Title", std::move(title), 66, At({0, 14}, {600, 100}));
}

Object& AddStar(const Widget& screen, std::string name, Vec2 position, float size, float degrees) {
    // The socket holds the place and the tilt, so the dark star and the bright one over it line up
    // exactly. The bright one is returned: hiding it leaves the dark one showing, and each showing
    // replays its pop.
    const Widget socket = screen.Box("Socket", At(position, Vec2(size)));
    socket.GetObject().localRotation = EulerRotation({0, 0, degrees});
    socket.Icon("Empty", "star", Fill(), Color(Vec3(Palette::Ink), 0.6f));
    Object& star = socket.Icon(std::move(name), "star", Fill()).GetObject();
    Widget(star).PopsIn();
    return star;
}

void AddCoinBurst(GameManager& game, const Widget& screen, Object& from, Object& to) {
    auto& burst =
        screen.Box("currencyParticleSystem").GetObject().Add<CurrencyFX::CurrencyUIParticleSystem>();
    burst.origin = from.Get<Rect>();
    burst.attractor = to.Get<Rect>();
    burst.localConfig = {.spawnRadius = 70,
                         .particleSize = {84, 84},
                         .sprites = {"coin", "coin_turn_1", "coin", "coin_turn_3"},
                         .curveHeight = 260,
                         .useTotalDuration = true,
                         .totalDuration = 1.8f,
                         .splashPrefab = BuildSparkle,
                         .splashEachParticle = false,
                         .arriveClip = "coin",
                         .volume = 0.6f};
    burst.onParticleArrived.Listen(game, [&game](int) {
        game.CounterCoins();
        // Looked up on each arrival and checked for null, so the burst can be built before there
        // is a settings manager.
        if (auto* settings = SettingsManager::Instance(game.GetApp())) settings->PlayCoinVibration();
    });
    game.currencyParticleSystem = burst;
}

} // namespace

void BuildUnlockScreen(const ScreenKit& kit) {
    GameManager& game = kit.game;
    constexpr Vec2 focus{0, 80};
    game.itemUnlockBG = AddBackground(kit, "itemUnlockBG", focus, Palette::Sky);

    // The pop belongs to this panel alone; the background lies outside it and keeps its size.
    const Widget screen = Hidden(kit.column.Box("itemUnlockPanel")).PopsIn();
    game.itemUnlockPanel = screen.GetObject();
    AddBanner(screen, "Unlocked!", Tone::Special);
    // The icon has no sprite yet and the two texts below are empty; the game fills them through
    // these fields.
    game.itemIcon = screen.Icon("itemIcon", {}, At(focus, {460, 460}));
    Bob(game.itemIcon->GetObject(), {0, 24}, 1.1f);
    game.itemNameText = screen.Label("itemNameText", "", 104, At({0, -260}, {960, 140}));
    game.itemDescriptionText = screen.Label("itemDescriptionText", "", 52, At({0, -390}, {980, 80}));
    screen.TextButton("NewItemResumeGame", "Continue", Tone::Go, At({0, -630}, {560, 180}),
                      [&game] { game.NewItemResumeGame(); });
}

void BuildWinScreen(const ScreenKit& kit) {
    GameManager& game = kit.game;
    constexpr Vec2 focus{0, -210};
    game.completeBG = AddBackground(kit, "completeBG", focus, Palette::Sun);

    const Widget screen = Hidden(kit.column.Box("CompletePanel"));
    game.CompletePanel = screen.GetObject();
    game.CompletePanel->Add<AudioSource>("win").playOnShow = true;
    Object& counter = kit.AddCoinCounter(screen);
    // `AddCoinCounter` gives the coin, so its parent is the pill behind the balance, and that is
    // what gets the punch.
    game.coinTextBg = counter.Parent();
    game.coinTextBg->Add<PunchAnimation>();

    // Holds what pops in. The coin counter and the burst stay directly on the screen, so the
    // stage's scaling does not move the point the coins fly to.
    const Widget stage = screen.Box("Stage").PopsIn();
    AddBanner(stage, "Level complete!", Tone::Offer);
    Bob(stage.Icon("Trophy", "trophy", At(focus, {400, 400})).GetObject(), {0, 20}, 1.0f);
    // The outer stars mirror each other at 16 degrees; the middle one is larger, higher and
    // upright.
    game.p1 = AddStar(stage, "p1", {-270, 130}, 230, 16);
    game.p2 = AddStar(stage, "p2", {0, 190}, 290, 0);
    game.p3 = AddStar(stage, "p3", {270, 130}, 230, -16);

    const Widget reward = stage.Frame("p4", "panel_dark", At({0, -580}, {560, 200})).PopsIn();
    game.p4 = reward.GetObject();
    Object& coins = reward.Icon("Coins", "coins_medium", At({-150, 16}, {230, 230})).GetObject();
    game.completeText = reward.Label("completeText", "", 112, At({110, 0}, {280, 150}));
    // Comes last because it needs the rectangles of both the reward's coins and the counter's
    // coin.
    AddCoinBurst(game, screen, coins, counter);
}

} // namespace Vantor
