/*
 * Builds each tween from two closures: one reads the start value when the tween begins and returns
 * another, which writes the value for a given progress. The state is kept in the app's shared
 * `Tweens`, and a `Tween` only holds a handle to it, so its setters do nothing once that handle is
 * empty. A sequence is such a state too, with a list of steps taken over from other tweens.
 */
#include "engine/tween/tween.h"

#include "engine/app.h"
#include "engine/tween/tweens.h"

namespace Vantor {
namespace {

Tweens& TweensOf(const Object& object) {
    return object.GetApp().Shared<Tweens>();
}

/// `read` gives the start value when the tween first moves; `write` gets it back with the progress.
template <class Read, class Write> Tween Animate(Object& owner, float seconds, Read read, Write write) {
    TweenState& tween = TweensOf(owner).Add(owner);
    tween.duration = seconds;
    // The start value is captured when this runs, not when the tween is made. `write` is copied,
    // so running it again would take a fresh start.
    tween.begin = [read, write]() -> TweenState::Apply {
        return [from = read(), write](float t) { write(from, t); };
    };
    return Tween(tween);
}

// Holds the field by reference, so the field must live as long as the object that owns the tween.
Tween AnimateField(Object& object, Vec3& field, Vec3 to, float seconds) {
    return Animate(
        object, seconds, [&field] { return field; },
        [&field, to](Vec3 from, float t) { field = glm::mix(from, to, t); });
}

// A tween that writes nothing, used for the time it takes and for its completion.
Tween Pause(Object& owner, float seconds) {
    return TweenValue(owner, 0, 1, seconds, [](float) {});
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_state) _state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (_state) {
        // Any negative count becomes -1, and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        _state->loops = count < 0 ? -1 : std::max(count, 1);
        _state->loopType = type;
    }
    return *this;
}

Tween Tween::InRealTime() const {
    if (_state) _state->isRealTime = true;
    return *this;
}

Tween Tween::SetTag(const Object& tag) const {
    if (_state) _state->tag = tag;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    if (_state) _state->onKill = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (_state) _state->Kill();
}

Sequence::Sequence(Object& owner) : Tween(TweensOf(owner).Add(owner)) {}

Sequence& Sequence::Append(const Tween& tween) {
    // Both handles are dereferenced directly, so the sequence and the tween must still be alive.
    // The tween is released from the `Tweens` of the sequence owner's app, so it must belong to
    // the same app.
    _state->steps.push_back(TweensOf(*_state->owner).Release(*tween._state));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Append(Pause(*_state->owner, seconds));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback is the completion of a pause of no length, so it takes its turn among the
    // steps.
    return Append(Pause(*_state->owner, 0).OnComplete(std::move(callback)));
}

Tween TweenValue(Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Animate(
        owner, seconds, [from] { return from; },
        [to, apply = std::move(apply)](float start, float t) { apply(glm::mix(start, to, t)); });
}

Tween TweenPosition(Object& object, Vec3 to, float seconds) {
    return Animate(
        object, seconds, [&object] { return object.Position(); },
        [&object, to](Vec3 from, float t) { object.SetPosition(glm::mix(from, to, t)); });
}

Tween TweenLocalPosition(Object& object, Vec3 to, float seconds) {
    return AnimateField(object, object.localPosition, to, seconds);
}

Tween TweenScale(Object& object, Vec3 to, float seconds) {
    return AnimateField(object, object.localScale, to, seconds);
}

Tween TweenRotation(Object& object, Quat to, float seconds) {
    return Animate(
        object, seconds, [&object] { return object.Rotation(); },
        [&object, to](Quat from, float t) { object.SetRotation(glm::slerp(from, to, t)); });
}

Tween TweenLocalRotation(Object& object, Quat to, float seconds) {
    return Animate(
        object, seconds, [&object] { return object.localRotation; },
        [&object, to](Quat from, float t) { object.localRotation = glm::slerp(from, to, t); });
}

Tween TweenLookAt(Object& object, Vec3 point, float seconds) {
    // Both ends are fixed when the tween begins. If the object moves meanwhile, it still ends in
    // the direction worked out from its first position.
    return Animate(
        object, seconds,
        [&object, point] { return std::pair(object.Rotation(), LookRotation(point - object.Position())); },
        [&object](const std::pair<Quat, Quat>& ends, float t) {
            object.SetRotation(glm::slerp(ends.first, ends.second, t));
        });
}

Tween TweenTurn(Object& object, Vec3 degrees, float seconds) {
    // Scales the angles and rebuilds the turn at each step, because a slerp between the ends would
    // lose whole turns. With 720 degrees about one axis, an eased progress of 0.25 stands at 180.
    return Animate(
        object, seconds, [&object] { return object.Rotation(); },
        [&object, degrees](Quat from, float t) { object.SetRotation(EulerRotation(degrees * t) * from); });
}

Tween TweenLocalTurn(Object& object, Vec3 degrees, float seconds) {
    // The turn is multiplied on the right of the start rotation, which makes it follow the
    // object's own axes; on the left, it would follow the parent's.
    return Animate(
        object, seconds, [&object] { return object.localRotation; },
        [&object, degrees](Quat from, float t) { object.localRotation = from * EulerRotation(degrees * t); });
}

void KillTweens(const Object& object) {
    TweensOf(object).Kill(object);
}

} // namespace Vantor
