#pragma once

#include "engine/scene/object.h"

namespace Vantor {

/// Looks along its object's +Z, with +X to the right and +Y up. Screen points are pixels from the top left.
/// Whatever it sees in a 9:16 window, it sees in a window of any shape.
class Camera final : public Component {
public:
    static constexpr float PortraitAspect = 9.0f / 16;

    float fieldOfView = 50; ///< Degrees from the top to the bottom of the portrait view.
    float nearPlane = 0.5f;
    float farPlane = 1500;
    float shadowDistance = 48; ///< How far ahead the ground takes shadows.
    int priority = 0;

    /// The one that draws: the active camera of the highest priority, or null.
    static Camera* Current(App& app);

    /// From the camera through a point of the screen, with a unit direction.
    Ray ScreenToRay(Vec2 point) const;

    /// Meaningful only for a point in front of the camera.
    Vec2 WorldToScreen(Vec3 point) const;

    /// Half the width and height of the view, one unit ahead.
    Vec2 HalfView() const;

    Mat4 ViewProjection() const;
};

} // namespace Vantor
