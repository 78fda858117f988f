/*
 * Checks the camera's ways between world points, pixels and rays against each other in windows
 * from narrow to wide. AddTiltedCamera turns the camera about two axes and moves it off centre, so
 * that a swapped or flipped axis shows.
 */
#include "engine/render/camera.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

// The first is the portrait view that the others must contain; they are narrower, wider and
// landscape.
constexpr Vec2 Windows[] = {{540, 960}, {450, 1000}, {768, 1024}, {1920, 1080}};

Camera& AddTiltedCamera(TestApp& app) {
    Camera& camera = app.Add<Camera>();
    camera.GetObject().localPosition = {1, 7, -20};
    camera.GetObject().localRotation = EulerRotation({12, 5, 0});
    return camera;
}

TEST(Camera, TouchesAndDrawingAgreeOnWhereAPointIs) {
    TestApp app;
    const Camera& camera = AddTiltedCamera(app);
    const Vec3 upAndRight{6, 8, 2};
    for (const Vec2 window : Windows) {
        app->screenSize = window;
        const Vec2 pixel = camera.WorldToScreen(upAndRight);
        EXPECT_GT(pixel.x, window.x / 2);
        // Pixels count downwards, so a point higher up has the smaller y.
        EXPECT_LT(pixel.y, window.y / 2);

        const Ray ray = camera.ScreenToRay(pixel);
        EXPECT_LT(glm::distance(ray.direction, Direction(upAndRight - ray.origin)), 1e-4f);

        const Vec4 clip = camera.ViewProjection() * Vec4(upAndRight, 1);
        // Goes from clip space to pixels by hand: divide by w, flip y, then map -1..1 to the
        // window. A ratio of 0 in a width of 540 gives 270.
        EXPECT_LT(glm::distance((Vec2(clip.x, -clip.y) / clip.w + 1.0f) / 2.0f * window, pixel), 0.05f);
    }
}

TEST(Camera, FitsThePortraitViewIntoAnyWindow) {
    TestApp app;
    const Camera& camera = AddTiltedCamera(app);
    app->screenSize = Windows[0];
    const Ray corner = camera.ScreenToRay({0, 0});
    for (const Vec2 window : Windows) {
        app->screenSize = window;
        const Vec2 pixel = camera.WorldToScreen(corner.origin + corner.direction * 20.0f);
        // The portrait corner must touch one edge and may have room along the other. At 1920 x
        // 1080 the height is the limit and the spare room lies at the sides.
        EXPECT_NEAR(std::min(pixel.x, pixel.y), 0, 0.05f) << window.x << " x " << window.y;
    }
}

} // namespace
} // namespace Vantor
