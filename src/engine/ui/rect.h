#pragma once

#include "engine/scene/object.h"

#include <optional>

namespace Vantor {

/// Points of a rectangle as fractions of its size, y up.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

struct Bounds {
    Vec2 min{0}, max{0};

    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }

    /// Edges included.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// Where an element lies in its parent. It spans the two anchors, plus `size`; its pivot, about which it
/// turns and scales, lies at `position` from the matching point between the anchors.
struct Placement {
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    Vec2 position{0};
    Vec2 size{0};
    std::optional<float> maxWidth{};
};

/// Centred at `position` from a point of the parent.
inline Placement At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .size = size};
}
inline Placement At(Vec2 position, Vec2 size) {
    return At(Anchor::Center, position, size);
}

/// The whole parent, less a margin on each side.
inline Placement Fill(Vec2 margin = {0, 0}) {
    return {.anchorMin = Anchor::BottomLeft, .anchorMax = Anchor::TopRight, .size = -2.0f * margin};
}

/// Makes an object an interface element. The object's `localPosition` is its position from its anchor.
class Rect final : public Component {
public:
    explicit Rect(const Placement& placement = Fill()) : _placement(placement) {}

    void Place(const Placement& placement);

    /// Changes the placement's `size` alone.
    void SetSize(Vec2 size);
    const Placement& GetPlacement() const { return _placement; }

    Vec2 Size() const { return _size; }

    /// About the pivot, unscaled; and in canvas units from the middle of the screen.
    Bounds LocalBounds() const { return {-_placement.pivot * _size, (1.0f - _placement.pivot) * _size}; }
    Bounds WorldBounds() const;

private:
    void OnAttach() override { Place(_placement); }
    void OnParentChanged() override { Resolve(); }
    void Resolve();

    Placement _placement;
    Vec2 _size{0};
};

/// A new child with a `Rect`.
Object& AddElement(Object& parent, std::string name, const Placement& placement = Fill());

} // namespace Vantor
