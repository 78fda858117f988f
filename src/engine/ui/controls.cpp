/*
 * Moves buttons and scroll views on from frame to frame, using state that `Pointer` writes: the
 * pressed and dragged flags and the velocity. The scroll offset is the content's own local y, from
 * 0 at the top to `Range` at the bottom, so there is no second copy to keep in step.
 */
#include "engine/ui/controls.h"

#include "engine/app.h"
#include "engine/ui/graphics.h"

namespace Vantor {

bool Button::IsInteractable() const {
    for (const Object* at = &GetObject(); at; at = at->Parent())
        if (const Group* group = at->Get<Group>(); group && !group->interactable) return false;
    return interactable;
}

void Button::OnFrame() {
    constexpr float pressedScale = 0.92f;
    constexpr float scalePerSecond = 1.6f;
    // The way from 1 to 0.92 takes 0.08 / 1.6 = 0.05 seconds.
    _pressScale =
        MoveTowards(_pressScale, _isPressed ? pressedScale : 1, scalePerSecond * GetApp().clock.RealDelta());
}

void Button::OnHide() {
    _isPressed = false;
    _pressScale = 1;
}

float ScrollView::Position() const {
    // Content that fits its viewport, or is missing, has a range of 0 and counts as being at the
    // top.
    return Range() > 0 ? 1 - std::clamp(content->GetObject().localPosition.y / Range(), 0.0f, 1.0f) : 1;
}

void ScrollView::SetPosition(float position) {
    _velocity = 0;
    // `content` must be set here, unlike in `MoveBy`.
    content->GetObject().localPosition.y = (1 - std::clamp(position, 0.0f, 1.0f)) * Range();
}

void ScrollView::OnAttach() {
    Group* group = GetObject().Get<Group>();
    (group ? *group : GetObject().Add<Group>()).clips = true;
}

void ScrollView::OnFrame() {
    constexpr float friction = 3.5f; // the share of its speed that a flick loses in a second
    constexpr float restSpeed = 8;
    if (!content) return;

    if (!_isDragged && std::abs(_velocity) > restSpeed) {
        const float seconds = GetApp().clock.RealDelta();
        MoveBy(_velocity * seconds);
        // The exponential makes the slowdown independent of the frame rate; about 3% of the speed
        // is left after a second.
        _velocity *= std::exp(-friction * seconds);
    }
    const float offset = content->GetObject().localPosition.y;
    // Comparing with the last reported offset catches drags, the wheel and `SetPosition` alike,
    // with one event per frame.
    if (std::exchange(_reportedOffset, offset) != offset) onScroll.Raise(Position());
}

float ScrollView::Range() const {
    return content ? std::max(content->Size().y - Viewport().Size().y, 0.0f) : 0;
}

void ScrollView::MoveBy(float distance) {
    if (!content) return;
    float& offset = content->GetObject().localPosition.y;
    offset = std::clamp(offset + distance, 0.0f, Range());
}

} // namespace Vantor
