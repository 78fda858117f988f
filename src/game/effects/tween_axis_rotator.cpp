/*
 * Builds a tween for each request and hands it to Play, which kills the running one before keeping
 * the new, so two never turn the object at once. Relative turns come from TurnBy and absolute ones
 * from TurnTo, and both choose the world or local form by the rotation space.
 */
#include "game/effects/tween_axis_rotator.h"

namespace Vantor {
namespace {

Vec3 Angles(TweenAxisRotator::Axis axis, float degrees) {
    Vec3 angles(0);
    // The order X, Y, Z in `Axis` must match the vector's components.
    angles[static_cast<int>(axis)] = degrees;
    return angles;
}

} // namespace

void TweenAxisRotator::OnFirstFrame() {
    if (playOnStart) Rotate();
}

void TweenAxisRotator::Rotate() {
    Play(relative ? TurnBy(rotationAxis, rotationAmount, rotationSpace, duration) : TurnTo(rotationAmount),
         loops);
}

void TweenAxisRotator::RotateToQuadrant(int quadrantIndex) {
    // Wraps any index into 0 to 3, negative ones too: -1 becomes 3, which is 270 degrees.
    Play(TurnTo(90 * static_cast<float>((quadrantIndex % 4 + 4) % 4)), loops);
}

void TweenAxisRotator::RotateBy(Axis axis, float degrees, RotationSpace space, float overrideDuration) {
    Play(TurnBy(axis, degrees, space, overrideDuration > 0 ? overrideDuration : duration), 0);
}

void TweenAxisRotator::RotateBy(Axis axis, float degrees, float overrideDuration) {
    RotateBy(axis, degrees, rotationSpace, overrideDuration);
}

Tween TweenAxisRotator::TurnBy(Axis axis, float degrees, RotationSpace space, float seconds) {
    const auto turn = space == RotationSpace::World ? TweenTurn : TweenLocalTurn;
    return turn(GetObject(), Angles(axis, degrees), seconds);
}

Tween TweenAxisRotator::TurnTo(float degrees) {
    const auto turn = rotationSpace == RotationSpace::World ? TweenRotation : TweenLocalRotation;
    // The other two angles are 0, so an absolute turn also undoes any tilt about those axes.
    return turn(GetObject(), EulerRotation(Angles(rotationAxis, degrees)), duration);
}

void TweenAxisRotator::Play(const Tween& tween, int loopCount) {
    StopRotation();
    currentTween = tween.SetEase(ease).SetLoops(loopCount, loopType);
}

} // namespace Vantor
