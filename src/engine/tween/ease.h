#pragma once

namespace Vantor {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, SmoothStep, InBack, OutBack };

/// Maps progress from 0 to 1 through the curve.
float Eased(Ease ease, float t);

} // namespace Vantor
