/*
 * Finds the camera that draws and turns screen pixels into world rays and back. Both conversions
 * and the projection take their slopes from HalfView, so what is drawn and what is picked agree
 * for any window shape.
 */
#include "engine/render/camera.h"

#include "engine/app.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Vantor {

Camera* Camera::Current(App& app) {
    Camera* best = nullptr;
    app.scene.ForEach<Camera>([&](Camera& camera) {
        // The comparison is strict, so among equal priorities the first one visited wins.
        if (!best || camera.priority > best->priority) best = &camera;
    });
    return best;
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec2 slope = (point / GetApp().screenSize * 2.0f - 1.0f) * HalfView();
    return {GetObject().Position(), GetObject().Rotation() * glm::normalize(Vec3{slope.x, -slope.y, 1})};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::inverse(GetObject().Rotation()) * (point - GetObject().Position());
    const Vec2 slope = Vec2{seen.x, -seen.y} / std::max(seen.z, 1e-4f);
    return (slope / HalfView() + 1.0f) * 0.5f * GetApp().screenSize;
}

Vec2 Camera::HalfView() const {
    const Vec2 screen = glm::max(GetApp().screenSize, Vec2{1});
    const float aspect = screen.x / screen.y;
    // At 9:16 or wider the factor is 1. At half that aspect it is 2, which doubles the height and
    // keeps the 9:16 width.
    const float height = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, PortraitAspect / aspect);
    return {height * aspect, height};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfView();
    const Mat4 projection =
        glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearPlane, farPlane);
    return glm::translate(projection * glm::mat4_cast(glm::inverse(GetObject().Rotation())),
                          -GetObject().Position());
}

} // namespace Vantor
