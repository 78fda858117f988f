/*
 * Builds what is on screen during a level: the shading, the top bar, and the gameplay panel with
 * its boosters, five-ball bonus and tutorials. The top bar must come before the bonus, because the
 * flight of balls ends at its ballText. Showing the bonus object starts the flight by itself,
 * through the component added to it, so whoever shows it need not know of the flight.
 */
#include "game/effects/ui_reward_effect.h"
#include "scenes/screens/screen_kit.h"

namespace Vantor {
namespace {

class FliesRewardWhenShown final : public Component {
    void OnShow() override {
        // There may be no reward effect to find, in which case the bonus appears without a flight.
        if (auto* flight = UIRewardEffect::Instance(GetApp())) flight->SpawnUI();
    }
};

/// Shades the top and bottom of the world a little, so that the bars stand out from it.
void BuildVignette(const ScreenKit& kit) {
    const Widget vignette = kit.canvas.Box("gamePlayBG");
    // The column of screens is already on the canvas, so the vignette must move behind it or it
    // would shade the bars too.
    vignette.GetObject().MoveToBack();
    kit.game.gamePlayBG = vignette.GetObject();
    for (const Vec2 edge : {Anchor::Top, Anchor::Bottom})
        vignette.Icon("Shade", "glow", At(edge, {0, 0}, {3000, 560}), Color(Vec3(Palette::Ink), 0.25f)).fit =
            Image::Fit::Stretch;
}

void BuildTopBar(const ScreenKit& kit) {
    GameManager& game = kit.game;
    const Widget bar = kit.column.Box("gameplayTopBar");
    game.gameplayTopBar = bar.GetObject();
    game.gameplayTopBar->Hide();

    kit.AddHomeButton(bar);
    kit.AddLevelLabel(bar.Frame("Level", "pill", At(Anchor::TopLeft, {298, TopRowY}, {246, 84})), 44,
                      Fill({24, 8}));
    kit.AddCoinCounter(bar);

    const Widget balls =
        bar.Frame("BallCounter", ButtonSprite(Tone::Special), At(Anchor::Top, {0, -136}, {170, 200}));
    balls.Icon("Ball", "ball", At({0, 50}, {76, 76}));
    game.ballText = balls.Label("ballText", "", 80, At({0, -28}, {140, 96}));
}

void BuildFiveBallsBonus(const ScreenKit& kit, const Widget& screen) {
    GameManager& game = kit.game;
    const Widget bonus = screen.Box("plusFiveBallAnim", At(Anchor::Top, {0, -440}, {0, 0}));
    AddSunburst(bonus, {0, 0}, 560, Palette::Sun);
    Object& balls = bonus.Icon("Balls", "balls", At({-90, 0}, {200, 200})).GetObject();
    Widget(bonus.Label("Amount", "+5", 140, At({110, 0}, {220, 180})).GetObject()).PopsIn();
    game.plusFiveBallAnim = bonus.GetObject();
    game.plusFiveBallAnim->Hide();

    // The flight takes one second, so it lands as the count goes up.
    auto& flight = kit.canvas.GetObject().Add<UIRewardEffect>();
    flight.parentCanvas = kit.canvas.GetObject().Get<Canvas>();
    flight.startPoint = balls.Get<Rect>();
    flight.endPoint = game.ballText->GetObject().Get<Rect>();
    flight.destroyDelay = 0;
    flight.uiPrefab = [](Object& object) {
        object.name = "FlyingBalls";
        object.Add<Rect>(At({0, 0}, {200, 200}));
        object.Add<Image>("balls");
    };
    // Added once the object is hidden, so that no flight starts while the screen is being built.
    game.plusFiveBallAnim->Add<FliesRewardWhenShown>();

    const Widget guide = AddHint(screen, "plusFiveHandGuide", 3.0f);
    // The ball counter's lower edge is at -236, its middle at -136 less half of 200, so a tip at
    // -240 points up at it from just below.
    AddHand(guide, Anchor::Top, {0, -240}, 0);
    AddAdvice(guide, "Advice", "Five more balls for this level!", At(Anchor::Top, {0, -530}, {800, 130}));
    game.plusFiveHandGuide = guide.GetObject();
}

} // namespace

void BuildPlayScreen(const ScreenKit& kit) {
    BuildVignette(kit);
    BuildTopBar(kit);
    const Widget screen = kit.column.Box("gameplayPanel");
    kit.game.gameplayPanel = screen.GetObject();
    kit.game.gameplayPanel->Hide();

    BuildBoosterBar(kit, screen);
    BuildFiveBallsBonus(kit, screen);
    BuildTutorials(kit, screen);
}

} // namespace Vantor
