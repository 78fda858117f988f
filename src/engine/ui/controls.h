#pragma once

#include "engine/scene/event.h"
#include "engine/ui/rect.h"

namespace Vantor {

/// Takes the touches on its element, and is drawn slightly smaller while it is pressed.
class Button final : public Component {
public:
    /// A touch began and ended on the button.
    Event<> onClick;
    bool interactable = true;

    /// Also looks at the groups above it.
    bool IsInteractable() const;

    /// The factor by which the element is drawn about its middle; no part of its transform.
    float PressScale() const { return _pressScale; }

private:
    friend class Pointer;

    void OnFrame() override;
    void OnHide() override;

    bool _isPressed = false;
    float _pressScale = 1;
};

/// Scrolls `content` vertically, by drag and wheel, behind its own element, which clips it. The content
/// is a child with its anchors and pivot at the top, so its local y is 0 at the top of the list.
class ScrollView final : public Component {
public:
    Handle<Rect> content;

    /// Raised with the position, in a frame in which the content has moved for any reason.
    Event<float> onScroll;

    /// 1 at the top, 0 at the bottom.
    float Position() const;
    void SetPosition(float position);

    Rect& Viewport() const { return *GetObject().Get<Rect>(); }

private:
    friend class Pointer;

    void OnAttach() override;
    void OnFrame() override;
    float Range() const;
    void MoveBy(float distance);

    float _velocity = 0;
    float _reportedOffset = 0;
    bool _isDragged = false;
};

} // namespace Vantor
