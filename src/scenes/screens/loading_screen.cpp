/*
 * Builds the start-up screen on a canvas of its own from the app alone, with no game manager or
 * screen kit. The bar, the percentage and the text line are handed to LoadingScreenController,
 * while the logo and the coin move by themselves.
 */
#include "scenes/screens/loading_screen.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/effects/smooth_ui_image_animation.h"
#include "game/loading/loading_screen_controller.h"
#include "scenes/widgets.h"

namespace Vantor {
namespace {

void AddSpinningCoin(const Widget& coin) {
    auto& animation = coin.GetObject().Add<SmoothUIImageAnimation>();
    // At 8 frames a second the four pictures make one turn in half a second.
    animation.frames = {"coin", "coin_turn_1", "coin_turn_2", "coin_turn_3"};
    animation.frameRate = 8;
    animation.imageA = coin.Icon("imageA", "coin", Fill());
    animation.imageB = coin.Icon("imageB", "coin", Fill());
}

} // namespace

void BuildLoadingScreen(App& app) {
    Object& root = app.scene.Create("LoadingScreen");
    root.Add<Canvas>();
    const Widget screen(root);
    screen.Icon("Backdrop", "backdrop", Fill()).fit = Image::Fit::Cover;

    Object& logo = screen.Icon("Logo", "logo", At({0, 380}, {900, 420})).GetObject();
    // The target is absolute: from its place at 380 the logo rises 25 to 405 and sinks back.
    TweenLocalPosition(logo, {0, 405, 0}, 1.2f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .InRealTime();

    auto& controller = root.Add<LoadingScreenController>();
    const Widget bar = screen.Frame("ProgressBar", "bar_track", At(Anchor::Bottom, {20, 300}, {760, 56}));
    controller.progressFill = bar.Icon("progressFill", "bar_fill", Fill());
    controller.percentText = bar.Label("percentText", "0%", 40, Fill());
    controller.fancyText = screen.Label("fancyText", "", 50, At(Anchor::Bottom, {0, 400}, {960, 80}));
    AddSpinningCoin(bar.Box("Coin", At(Anchor::Left, {-10, 0}, {104, 104})));
}

} // namespace Vantor
