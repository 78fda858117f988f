#pragma once

#include "engine/ui/rect.h"

namespace Vantor {

/// What an element takes from those above it when it is drawn.
struct Brush {
    Mat4 transform{1}; ///< From the element's units to screen pixels.
    Bounds clip;       ///< In screen pixels.
    float alpha = 1;
    float greyness = 0;

    /// The canvas's pixels to a unit. Art is rasterised for this, whatever scale an animation gives it.
    float restScale = 1;

    Vec2 ToScreen(Vec2 point) const {
        const Vec4 projected = transform * Vec4(point, 0, 1);
        return Vec2(projected) / projected.w;
    }

    /// The upright box around a rectangle of the element.
    Bounds ToScreen(const Bounds& box) const {
        Bounds around{ToScreen(box.min), ToScreen(box.min)};
        for (const Vec2 corner : {box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
            const Vec2 point = ToScreen(corner);
            around = {glm::min(around.min, point), glm::max(around.max, point)};
        }
        return around;
    }

    float PixelsPerUnit() const { return glm::distance(ToScreen(Vec2(0, 1)), ToScreen(Vec2(0, 0))); }

    /// Neither turned nor scaled, so that edges may be moved onto whole pixels.
    bool IsAtRest() const {
        return glm::distance(Vec4(transform[0].x, transform[0].y, transform[1].x, transform[1].y),
                             Vec4(restScale, 0, 0, -restScale)) < 1e-4f;
    }
};

inline Bounds Intersection(const Bounds& a, const Bounds& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool HasArea(const Bounds& box) {
    return box.max.x > box.min.x && box.max.y > box.min.y;
}

} // namespace Vantor
