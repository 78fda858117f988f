/*
 * Spawns an effect at the canvas position of a touch that has just begun, and destroys it after a
 * real-time delay.
 */
#include "game/effects/ui_touch_spawn_and_destroy.h"

#include "engine/app.h"

namespace Vantor {

void UITouchSpawnAndDestroy::OnFrame() {
    const Touch* touch = GetApp().input.FirstTouchBegan();
    if (!touch) return;
    Object& effect = GetApp().scene.Spawn(uiPrefab, targetCanvas->GetObject());
    effect.localPosition = Vec3(targetCanvas->FromScreen(touch->position), 0);
    Start(DestroyLater(effect));
}

Routine UITouchSpawnAndDestroy::DestroyLater(Handle<Object> effect) {
    co_await RealSeconds(destroyAfterSeconds);
    // Other code may destroy the effect during the wait.
    if (effect) effect->Destroy();
}

} // namespace Vantor
