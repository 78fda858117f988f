#pragma once

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace Vantor {

struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// Refers to a running tween: true until it completes or is killed. A tween takes its start values when
/// it first moves, goes on while its object is hidden, and ends silently when its owner is destroyed.
class Tween {
public:
    Tween() = default;
    explicit Tween(Handle<TweenState> state) : _state(std::move(state)) {}

    explicit operator bool() const { return static_cast<bool>(_state); }

    /// The default is `Ease::OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;

    /// Plays `count` times in all; for ever when it is negative.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween InRealTime() const;

    /// Lets `KillTweens(tag)` reach it as well.
    Tween SetTag(const Object& tag) const;

    Tween OnComplete(std::function<void()> callback) const;

    /// Runs when the tween is killed, and after it completes.
    Tween OnKill(std::function<void()> callback) const;

    /// Stops it where it stands.
    void Kill() const;

private:
    friend class Sequence;

    Handle<TweenState> _state;
};

/// Tweens, pauses and callbacks, one after another. It plays once.
class Sequence : public Tween {
public:
    explicit Sequence(Object& owner);

    /// Takes over a tween that has just been made.
    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

/// Calls `apply` with the eased value.
Tween TweenValue(Object& owner, float from, float to, float seconds, std::function<void(float)> apply);

Tween TweenPosition(Object& object, Vec3 to, float seconds);
Tween TweenLocalPosition(Object& object, Vec3 to, float seconds);
Tween TweenScale(Object& object, Vec3 to, float seconds);

/// These take the shortest way.
Tween TweenRotation(Object& object, Quat to, float seconds);
Tween TweenLocalRotation(Object& object, Quat to, float seconds);
Tween TweenLookAt(Object& object, Vec3 point, float seconds);

/// Adds a turn of any size, in Euler degrees: about the world's axes, or the object's own.
Tween TweenTurn(Object& object, Vec3 degrees, float seconds);
Tween TweenLocalTurn(Object& object, Vec3 degrees, float seconds);

/// Kills the tweens that the object owns or is the tag of.
void KillTweens(const Object& object);

} // namespace Vantor
