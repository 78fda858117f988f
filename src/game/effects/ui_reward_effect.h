#pragma once

#include "engine/scene/single.h"
#include "engine/ui/canvas.h"

namespace Vantor {

/// Flies one element across the screen, in real time.
class UIRewardEffect final : public Single<UIRewardEffect> {
public:
    Template uiPrefab;
    Handle<Rect> startPoint, endPoint;
    Handle<Canvas> parentCanvas;
    float beforeMoveTimer = 0.5f;
    float moveDuration = 0.5f;
    float destroyDelay = 0.2f;

    void SpawnUI();

private:
    void OnCreate() override { Register(); }
    Routine MoveAndDestroy(Handle<Object> element);
};

} // namespace Vantor
