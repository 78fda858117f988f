/*
 * Builds the dialog that asks before leaving a level, and the loading picture, and stores both in
 * the game manager's handles. The dialog sits in the column, the loading picture on the canvas
 * itself so that it can fill it.
 */
#include "scenes/screens/screen_kit.h"

namespace Vantor {

void BuildQuitPanel(const ScreenKit& kit) {
    const Dialog panel(kit.column, "QuitPanel", "Go home?", {900, 920}, Tone::Offer);
    kit.game.QuitPanel = panel.Root();
    AddShowcase(panel, "Heart", "heart_broken");
    panel.Paragraph("Message", "Leaving costs a heart.", 52, At({0, -100}, {740, 90}));
    panel.TextButton(
        "GoToHome", "Leave", Tone::Danger, At({0, -265}, {520, 160}), [&game = kit.game] { game.GoToHome(); },
        "home");
    panel.CloseButton(kit.Click());
}

void BuildLoadingPanel(const ScreenKit& kit) {
    const Widget panel = kit.canvas.Frame("loadingPanel", "backdrop", Fill());
    panel.GetObject().Get<Image>()->fit = Image::Fit::Cover;
    kit.game.loadingPanel = panel.GetObject();

    Bob(panel.Icon("Logo", "logo", At({0, 380}, {900, 420})).GetObject(), {0, 25}, 1.2f);
    panel.Label("Message", "Stacking the cubes...", 56, At(Anchor::Bottom, {0, 400}, {960, 90}));
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        Object& ball = panel.Icon("Ball", "ball", At(Anchor::Bottom, {x * 110, 250}, {80, 80})).GetObject();
        // Each ball gets its own pace, 0.32, 0.36 and 0.40 seconds from left to right, so the
        // three drift out of step.
        Bob(ball, {0, 50}, 0.36f + x * 0.04f);
    }
}

} // namespace Vantor
