/*
 * Runs the pop as one coroutine chain: each resize sets the scale once a frame from game time, and
 * the object is destroyed only after the shrink has run out.
 */
#include "game/cubes/popping.h"

#include "engine/app.h"

namespace Vantor {

Routine Popping::Pop() {
    const Vec3 big = originalScale * popScale;
    co_await Resize(originalScale, big, growDuration);
    co_await Resize(big, Vec3(0), shrinkDuration);
    GetObject().Destroy();
}

Routine Popping::Resize(Vec3 from, Vec3 to, float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += GetApp().clock.GameDelta();
        GetObject().localScale = glm::mix(from, to, Progress(elapsed, seconds));
        co_await NextFrame();
    }
}

void Popping::SpawnEffect(const Template& effect, Vec3 position) const {
    if (effect) GetApp().scene.Spawn(effect, position);
}

} // namespace Vantor
