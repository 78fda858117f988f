/*
 * Spawns a UI element at the start point, then runs a coroutine that waits, slides the element to
 * the end point, holds it there briefly and destroys it.
 */
#include "game/effects/ui_reward_effect.h"

#include "core/log.h"

namespace Vantor {

void UIRewardEffect::SpawnUI() {
    if (!uiPrefab || !startPoint || !endPoint || !parentCanvas) {
        Log::Error("UI_MoveAndDestroy: Missing references!");
        return;
    }
    Object& element = GetApp().scene.Spawn(uiPrefab, parentCanvas->GetObject());
    element.SetPosition(startPoint->GetObject().Position());
    Start(MoveAndDestroy(element));
}

Routine UIRewardEffect::MoveAndDestroy(Handle<Object> element) {
    const Vec3 start = element->Position();
    const Vec3 end = endPoint->GetObject().Position();
    co_await RealSeconds(beforeMoveTimer);
    for (float elapsed = 0; elapsed < moveDuration;) {
        elapsed += GetApp().clock.RealDelta();
        element->SetPosition(glm::mix(start, end, Progress(elapsed, moveDuration)));
        co_await NextFrame();
    }
    // With a moveDuration of zero or less the loop never runs, and this line alone brings the
    // element to its end.
    element->SetPosition(end);
    co_await RealSeconds(destroyDelay);
    element->Destroy();
}

} // namespace Vantor
