/*
 * Advances both motions by the fixed step length, never by frame time.
 */
#include "game/cubes/stage_motion.h"

#include "engine/clock.h"
#include "engine/tween/ease.h"

namespace Vantor {

void Spin::OnStep() {
    constexpr float RunUpSeconds = 2.5f;
    _elapsed += Clock::StepSeconds;
    const float speed = _topSpeed * Eased(Ease::SmoothStep, Progress(_elapsed, RunUpSeconds));
    _angle = std::fmod(_angle + speed * Clock::StepSeconds, 360.0f);
    GetObject().localRotation = EulerRotation({0, _angle, 0});
}

void Sway::OnStep() {
    GetObject().localPosition.x += TravelIn(Clock::StepSeconds);
    // Dropping whole periods leaves the sine unchanged and keeps the time small. It follows the
    // move, which measures from the old time.
    _elapsed = std::fmod(_elapsed + Clock::StepSeconds, _period);
}

} // namespace Vantor
