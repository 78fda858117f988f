/*
 * Two images take turns: each step puts the next frame on the hidden one, fades it in while the
 * other fades out, and swaps their roles.
 */
#include "game/effects/smooth_ui_image_animation.h"

#include "engine/app.h"

namespace Vantor {

void SmoothUIImageAnimation::OnFirstFrame() {
    if (frames.empty()) return;
    imageA->sprite = frames.front();
    imageA->color = Color(1);
    imageB->color = Color(1, 1, 1, 0);
}

void SmoothUIImageAnimation::OnFrame() {
    if (frames.size() < 2) return;
    timer += GetApp().clock.GameDelta();
    if (timer < 1 / frameRate) return;

    // Time beyond the step is dropped, so a slow frame advances one picture, not several.
    timer = 0;
    currentFrame = (currentFrame + 1) % frames.size();
    const Handle<Image>& shown = showingA ? imageA : imageB;
    const Handle<Image>& hidden = showingA ? imageB : imageA;
    hidden->sprite = frames[currentFrame];
    // An unfinished fade must end first, or two would write the same alphas.
    StopRoutines();
    Start(CrossFade(shown, hidden));
    showingA = !showingA;
}

Routine SmoothUIImageAnimation::CrossFade(Handle<Image> from, Handle<Image> to) {
    for (float elapsed = 0; elapsed < crossFadeTime;) {
        elapsed += GetApp().clock.GameDelta();
        to->color.a = Progress(elapsed, crossFadeTime);
        from->color.a = 1 - to->color.a;
        co_await NextFrame();
    }
    // Settles the alphas even when `crossFadeTime` is 0 and the loop never runs.
    from->color.a = 0;
    to->color.a = 1;
}

} // namespace Vantor
