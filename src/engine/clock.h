#pragma once

#include "core/time.h"

namespace Vantor {

/// The app's clocks. Game time follows the time scale and caps long frames; real time does neither.
class Clock {
public:
    static constexpr float StepSeconds = 0.02f;
    static constexpr double LongestFrame = 0.1;

    /// With `start` the wall clock is simulated: it begins there and follows real time.
    Clock(std::optional<UtcTime> start, TimeZone timeZone) : zone(std::move(timeZone)), _start(start) {}

    float timeScale = 1;
    TimeZone zone;

    /// Seconds since the app started.
    double GameTime() const { return _gameTime; }
    double RealTime() const { return _realTime; }

    /// The length of this frame.
    float GameDelta() const { return _gameDelta; }
    float RealDelta() const { return _realDelta; }

    std::int64_t Frame() const { return _frame; }

    /// How far game time is from the last fixed step towards the next, from 0 to 1.
    float StepBlend() const { return std::clamp(static_cast<float>(_unstepped) / StepSeconds, 0.0f, 1.0f); }

    bool IsSimulated() const { return _start.has_value(); }

    UtcTime UtcNow() const;
    LocalTime LocalNow() const { return zone.ToLocal(UtcNow()); }

    /// What a player does by changing the device's date.
    void MoveWallClock(Ticks by);

private:
    friend class App;

    void Advance(double realSeconds, bool isGameRunning);
    bool TakeStep();

    std::optional<UtcTime> _start;
    Ticks _wallOffset{};
    double _gameTime = 0, _realTime = 0, _unstepped = 0;
    float _gameDelta = 0, _realDelta = 0;
    std::int64_t _frame = 0;
};

} // namespace Vantor
