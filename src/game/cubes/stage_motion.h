#pragma once

#include "engine/scene/object.h"

/// Motions for the kinematic parts of a level. They move in fixed steps, so that what they carry is not
/// jolted by the frame rate.
namespace Vantor {

/// Turns about the vertical. It gathers speed gently, as a sudden start would tear the cubes' joints.
class Spin final : public Component {
public:
    explicit Spin(float degreesPerSecond) : _topSpeed(degreesPerSecond) {}

    void OnStep() override;

private:
    float _topSpeed;
    float _elapsed = 0;
    float _angle = 0;
};

/// Swings from side to side about the place where it starts.
class Sway final : public Component {
public:
    Sway(float reach, float period) : _reach(reach), _period(period) {}

    /// How far it will have moved along X after that many more seconds.
    float TravelIn(float seconds) const { return OffsetAt(_elapsed + seconds) - OffsetAt(_elapsed); }

    void OnStep() override;

private:
    float OffsetAt(float time) const { return _reach * std::sin(2 * Pi * time / _period); }

    float _reach, _period;
    float _elapsed = 0;
};

} // namespace Vantor
