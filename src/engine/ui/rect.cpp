/*
 * Turns placements into sizes and anchor points, from the parent down. Each change resolves the
 * element and then its children that have a `Rect`; a child without one ends the walk on its
 * branch.
 */
#include "engine/ui/rect.h"

namespace Vantor {

void Rect::Place(const Placement& placement) {
    _placement = placement;
    GetObject().localPosition = Vec3(placement.position, 0);
    Resolve();
}

void Rect::SetSize(Vec2 size) {
    _placement.size = size;
    Resolve();
}

Bounds Rect::WorldBounds() const {
    const Mat4 matrix = GetObject().Matrix();
    const Bounds local = LocalBounds();
    const Vec2 center = matrix * Vec4(local.Center(), 0, 1);
    // The upright box around a turned rectangle: 100 by 20 turned by 90 degrees reaches 10 by 50
    // from its centre.
    const Vec2 reach = (glm::abs(Vec2(matrix[0])) * _size.x + glm::abs(Vec2(matrix[1])) * _size.y) / 2.0f;
    return {center - reach, center + reach};
}

void Rect::Resolve() {
    Object& object = GetObject();
    const Rect* parent = object.Parent() ? object.Parent()->Get<Rect>() : nullptr;
    // Without a parent `Rect` the frame is empty, so only the placement's `size` counts.
    const Bounds frame = parent ? parent->LocalBounds() : Bounds{};

    const Vec2 span = (_placement.anchorMax - _placement.anchorMin) * frame.Size();
    // Anchors across a parent 1000 wide with a size of -40 give 960; a margin larger than the
    // parent gives 0.
    _size = glm::max(span + _placement.size, 0.0f);
    if (_placement.maxWidth) _size.x = std::min(_size.x, *_placement.maxWidth);
    object._anchor = Vec3(frame.min + _placement.anchorMin * frame.Size() + _placement.pivot * span, 0);

    for (Object* child : object.Children())
        if (Rect* rect = child->Get<Rect>()) rect->Resolve();
}

Object& AddElement(Object& parent, std::string name, const Placement& placement) {
    Object& element = parent.AddChild(std::move(name));
    element.Add<Rect>(placement);
    return element;
}

} // namespace Vantor
