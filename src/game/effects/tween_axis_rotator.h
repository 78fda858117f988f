#pragma once

#include "engine/tween/tween.h"

namespace Vantor {

/// Turns its object about one axis. Each new rotation stops the running one where it stands.
class TweenAxisRotator final : public Component {
public:
    enum class Axis { X, Y, Z };
    enum class RotationSpace { Local, World };

    Axis rotationAxis = Axis::Y;
    RotationSpace rotationSpace = RotationSpace::Local;
    float rotationAmount = 90;
    float duration = 1;
    Ease ease = Ease::OutQuad;
    bool relative = true;
    bool playOnStart = false;
    int loops = 0; ///< 0 plays once, -1 for ever.
    LoopType loopType = LoopType::Restart;

    /// By `rotationAmount` when `relative`, else to it.
    void Rotate();
    void RotateToQuadrant(int quadrantIndex);

    /// Never loops. `overrideDuration` counts when it is above 0.
    void RotateBy(Axis axis, float degrees, RotationSpace space, float overrideDuration = 0);
    void RotateBy(Axis axis, float degrees, float overrideDuration = 0);
    void StopRotation() { currentTween.Kill(); }

private:
    void OnFirstFrame() override;
    void OnDestroy() override { StopRotation(); }

    Tween TurnBy(Axis axis, float degrees, RotationSpace space, float seconds);
    Tween TurnTo(float degrees);
    void Play(const Tween& tween, int loopCount);

    Tween currentTween;
};

} // namespace Vantor
