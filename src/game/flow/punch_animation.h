#pragma once

#include "engine/tween/tween.h"

namespace Vantor {

/// Swells its object and lets it settle back to its natural size.
class PunchAnimation final : public Component {
public:
    float peakScale = 1.3f;
    float duration = 0.5f;

    void Restart() {
        _tween.Kill();
        GetObject().localScale = Vec3(peakScale);
        _tween = TweenScale(GetObject(), Vec3(1), duration).SetEase(Ease::OutBack);
    }

private:
    Tween _tween;
};

} // namespace Vantor
