/*
 * Keeps real time, scaled game time and a wall clock that can be shifted, and hands out game time
 * in fixed steps.
 */
#include "engine/clock.h"

namespace Vantor {

UtcTime Clock::UtcNow() const {
    const UtcTime unmoved = _start ? *_start + FromSeconds(_realTime)
                                   : std::chrono::floor<Ticks>(std::chrono::system_clock::now());
    return std::clamp(unmoved + _wallOffset, FirstInstant + Ticks{1}, LastInstant);
}

void Clock::MoveWallClock(Ticks by) {
    const UtcTime now = UtcNow();
    // The move is cut to the valid range, so no excess piles up for a later move back to undo
    // first.
    _wallOffset += std::clamp(by, FirstInstant - now, LastInstant - now);
}

void Clock::Advance(double realSeconds, bool isGameRunning) {
    _realTime += realSeconds;
    if (!isGameRunning) return;

    // A frame of 0.25 s at scale 2 counts as 0.1 * 2 = 0.2 s, which is ten steps.
    const double gameSeconds = std::min(realSeconds, LongestFrame) * std::max(timeScale, 0.0f);
    _gameTime += gameSeconds;
    _unstepped += gameSeconds;
    _gameDelta = static_cast<float>(gameSeconds);
    _realDelta = static_cast<float>(realSeconds);
    ++_frame;
}

bool Clock::TakeStep() {
    if (_unstepped < StepSeconds) return false;
    _unstepped -= StepSeconds;
    return true;
}

} // namespace Vantor
