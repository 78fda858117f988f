/*
 * Computes each easing curve directly from progress, keeping no state; the two back curves leave
 * the range 0 to 1 on their way.
 */
#include "engine/tween/ease.h"

#include "core/math.h"

namespace Vantor {

float Eased(Ease ease, float t) {
    constexpr float overshoot = 1.70158f; // swings a tenth past the end
    // Lands on exactly 1, whatever the curve's rounding.
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    // At 0.75 rest is 0.25, giving 1 - 2 * 0.0625 = 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
    case Ease::SmoothStep: return t * t * (3 - 2 * t);
    case Ease::InBack: return t * t * (t - overshoot * rest);
    case Ease::OutBack: return 1 - rest * rest * (rest - overshoot * t);
    }
    return t;
}

} // namespace Vantor
