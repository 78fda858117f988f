#pragma once

#include "engine/ui/rect.h"

namespace Vantor {

class Camera;

/// The root of an interface: covers the screen, with its origin in the middle and y up. The reference
/// size always fits inside it. Children draw in tree order, and canvases in `sortingOrder`.
class Canvas final : public Component {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};

    enum class Mode { Overlay, Camera, World };

    explicit Canvas(int order = 0) : sortingOrder(order) {}

    int sortingOrder;
    Mode mode = Mode::Overlay;
    Handle<Camera> camera;
    float planeDistance = 100;

    /// When set, the scale follows the screen's width (0), its height (1) or a blend, instead of fitting.
    std::optional<float> match;

    float PixelsPerUnit() const;

    /// Screen points are pixels from the top left.
    Vec2 FromScreen(Vec2 point) const;
    Vec2 ToScreen(Vec2 point) const;

    /// Follows the screen's size. The engine calls it every frame.
    void Fit();

private:
    void OnAttach() override;
};

/// The active canvases, from back to front.
std::vector<Canvas*> SortedCanvases(App& app);

/// The nearest component of that type on the object or above it, or null.
template <class T> T* FindAbove(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent())
        if (T* found = at->Get<T>()) return found;
    return nullptr;
}

} // namespace Vantor
