#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls.h"

namespace Vantor {

/// The frontmost element that takes a touch at this screen point, or null.
Object* ElementAt(App& app, Vec2 screenPoint);

/// The button that a touch at this screen point would press, or null.
Button* ButtonAt(App& app, Vec2 screenPoint);

/// Turns touches and the wheel into presses, clicks and scrolling. One touch at a time works a control.
class Pointer {
public:
    explicit Pointer(App& app) : _app(app) {}

    void Update();

private:
    void Begin(const Touch& touch);
    void Drag(const Touch& touch);
    void End(const Touch& touch);
    void TurnWheel();

    App& _app;
    std::optional<int> _touchId;
    Vec2 _lastPosition{0};
    Handle<Button> _button;
    Handle<ScrollView> _scroll;
};

} // namespace Vantor
