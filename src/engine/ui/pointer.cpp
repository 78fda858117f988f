/*
 * Finds the element under a touch and works buttons and scroll views with it. `Update` fits the
 * canvases first, because hit tests use their scale and rectangles, then turns the wheel and
 * follows a single touch from `Begin` through `Drag` to `End`. The button and the list found at
 * the start are kept in handles and tested again before use, as they may be gone by a later frame.
 */
#include "engine/ui/pointer.h"

#include "engine/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace Vantor {
namespace {

// In canvas units.
constexpr float DragThreshold = 20;
constexpr float WheelNotch = 160;

bool TakesTouches(const Object& element) {
    const Image* image = element.Get<Image>();
    return (image && image->blocksTouches) || element.Get<Button>() || element.Get<ScrollView>();
}

Object* ElementAt(Object& element, Vec2 point) {
    const Group* group = element.Get<Group>();
    // This rules out the whole subtree, not just the element.
    if (!element.IsActive() || (group && !group->blocksTouches)) return nullptr;

    const Rect* rect = element.Get<Rect>();
    const auto isInside = [&] {
        const Bounds bounds = rect ? rect->WorldBounds() : Bounds{};
        // `Contains` includes the edges, so the empty bounds of an element without a `Rect` would
        // otherwise be hit at (0, 0).
        return bounds.Size().x > 0 && bounds.Contains(point);
    };
    if (group && group->clips && !isInside()) return nullptr;

    // Later children draw over earlier ones and over their parent, so they are asked first, in
    // reverse. They may reach outside the parent unless it clips.
    const auto& children = element.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Object* hit = ElementAt(**child, point)) return hit;
    return TakesTouches(element) && isInside() ? &element : nullptr;
}

} // namespace

Object* ElementAt(App& app, Vec2 screenPoint) {
    const auto canvases = SortedCanvases(app);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (Object* hit = ElementAt((*canvas)->GetObject(), (*canvas)->FromScreen(screenPoint))) return hit;
    return nullptr;
}

Button* ButtonAt(App& app, Vec2 screenPoint) {
    const Object* element = ElementAt(app, screenPoint);
    // The hit may be an image inside the button, so the search goes upwards from it.
    Button* button = element ? FindAbove<Button>(*element) : nullptr;
    return button && button->IsInteractable() ? button : nullptr;
}

void Pointer::Update() {
    _app.scene.ForEach<Canvas>([](Canvas& canvas) { canvas.Fit(); });
    TurnWheel();
    for (const Touch& touch : _app.input.Touches()) {
        if (touch.phase == Touch::Phase::Began) Begin(touch);
        // A touch that `Begin` has just taken passes this test, so it can also drag and end in the
        // same update. While no touch is held, the empty id matches none.
        if (touch.id != _touchId) continue;
        Drag(touch);
        if (touch.phase == Touch::Phase::Ended) End(touch);
    }
}

void Pointer::Begin(const Touch& touch) {
    const Object* element = touch.isOverUi ? nullptr : ElementAt(_app, touch.position);
    if (!element) return;
    // Claimed even when another touch already holds the controls, so a second finger on the
    // interface is claimed too.
    _app.input.Claim(touch.id);
    if (_touchId) return;

    _touchId = touch.id;
    _lastPosition = touch.position;
    _button = ButtonAt(_app, touch.position);
    _scroll = FindAbove<ScrollView>(*element);
    if (_button) _button->_isPressed = true;
    if (_scroll) _scroll->_velocity = 0;
}

void Pointer::Drag(const Touch& touch) {
    if (!_scroll) return;
    const float rise =
        (_lastPosition.y - touch.position.y) / FindAbove<Canvas>(_scroll->GetObject())->PixelsPerUnit();
    // `_lastPosition` stays put below the threshold, so small moves add up: after two moves of 12
    // units the rise is 24, and the list scrolls by all of it.
    if (!_scroll->_isDragged && std::abs(rise) < DragThreshold) return;

    // A drag that starts on a button scrolls the list and no longer presses the button.
    if (_button) _button->_isPressed = false;
    _scroll->_isDragged = true;
    _scroll->MoveBy(rise);
    // Averaging smooths the flick: from rest, 10 units in 0.02 seconds is 500 per second and gives
    // 250. The lower bound on the time avoids a division by zero.
    _scroll->_velocity = glm::mix(_scroll->_velocity, rise / std::max(_app.clock.RealDelta(), 1e-3f), 0.5f);
    _lastPosition = touch.position;
}

void Pointer::End(const Touch& touch) {
    _touchId.reset();
    if (_scroll) _scroll->_isDragged = false;
    // Scrolling has already cleared `_isPressed`, so it ends without a click. The touch must also
    // end over the same button, still interactable.
    if (_button && std::exchange(_button->_isPressed, false) &&
        ButtonAt(_app, touch.position) == _button.Get())
        _button->onClick.Raise();
}

void Pointer::TurnWheel() {
    if (_app.input.Wheel() == 0) return;
    const Object* element = ElementAt(_app, _app.input.WheelPosition());
    if (ScrollView* scroll = element ? FindAbove<ScrollView>(*element) : nullptr) {
        scroll->_velocity = 0;
        scroll->MoveBy(-_app.input.Wheel() * WheelNotch);
    }
}

} // namespace Vantor
