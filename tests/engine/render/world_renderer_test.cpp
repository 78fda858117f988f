/*
 * Draws a small landscape offscreen and compares whole pictures or single points of them. Some
 * tests set a picture with an object against one without it. Others set the fixture's renderer,
 * which keeps work from frame to frame, against a new OffscreenRenderer that has kept nothing; the
 * two must agree to the last byte. The camera's pose is shared state, as ColorAt uses it to find
 * the pixel of a world point.
 */
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/render/shapes.h"
#include "engine/render/world/shadows.h"
#include "scenes/world/looks.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

class WorldDrawing : public testing::Test {
protected:
    WorldDrawing() {
        app->screenSize = {180, 320};
        camera.GetObject().localPosition = {0, 7, -20};
        camera.GetObject().localRotation = EulerRotation({10, 0, 0});
        // The handle to the background is kept so that a test can tint it later.
        app->scene.Build([this] { background = Looks::Landscape(app->scene.Create("Landscape")); });
    }

    Object& AddCube(Vec3 at, Looks::CubeKind kind, Color paint) {
        return app->scene.Spawn([&](Object& cube) { Looks::Cube(cube, kind, paint); }, at);
    }

    Vec3 ColorAt(const Picture& picture, Vec3 point) const {
        // The point has to be in view, since the pixel is not clamped to the picture.
        const glm::ivec2 pixel = camera.WorldToScreen(point);
        const std::uint8_t* bytes = &picture.pixels.at(4 * (pixel.y * picture.width + pixel.x));
        return Vec3(bytes[0], bytes[1], bytes[2]) / 255.0f;
    }

    TestApp app;
    Camera& camera = app.Add<Camera>();
    Handle<SpriteView> background;
    // Comes after app, from which it is built.
    OffscreenRenderer renderer{*app};
};

TEST_F(WorldDrawing, DrawCallsDoNotGrowWithCubesPiecesOrEffects) {
    const auto addWreckage = [this](int count) {
        for (int i = 0; i < count; ++i) {
            const Vec3 at = app->random.InUnitSphere() * 4.0f + WorldUp * 5.0f;
            // The first six cubes already go through all six kinds, so the larger count brings
            // more of the same and no new kind.
            AddCube(at, static_cast<Looks::CubeKind>(i % 6), Color(app->random.Value()));
            app->scene.Spawn([i](Object& shard) { Looks::Shard(shard, i % Looks::ShardShapes); }, at);
            app->scene.Spawn(Looks::GroundDust, at);
        }
    };
    // Each count is of a first frame, in which nothing is kept yet.
    addWreckage(6);
    // A temporary renderer, so that nothing kept from an earlier frame lowers the count.
    const int few = OffscreenRenderer(*app).Draw();
    addWreckage(300);
    EXPECT_EQ(OffscreenRenderer(*app).Draw(), few);
}

TEST_F(WorldDrawing, ACubeAppearsWhereItIsAndShadesTheGroundAwayFromTheSun) {
    // One point on the cube, one on the ground in its shadow and one on the ground clear of it.
    const Vec3 cube{-1, 3, 0}, shaded{1, 0, 1.8f}, open{-3, 0, 1.8f};
    const Picture before = renderer.Capture();
    AddCube(cube, Looks::CubeKind::Wood, Palette::Cherry);
    const Picture after = renderer.Capture();

    EXPECT_LT(glm::distance(ColorAt(after, cube), Vec3(Palette::Cherry)), 0.2f);
    EXPECT_LT(ColorAt(after, shaded).g, ColorAt(before, shaded).g - 0.1f);
    // Exact equality, as a cube must not change ground that it does not shade.
    EXPECT_EQ(ColorAt(after, open), ColorAt(before, open));

    // Shadows are kept while nothing moves, and go with their cube.
    EXPECT_EQ(renderer.Capture().pixels, after.pixels);
    app->scene.FindNamed("Mesh")->Hide();
    // A shadow kept past the hiding would leave dark pixels here.
    EXPECT_EQ(renderer.Capture().pixels, before.pixels);
}

TEST_F(WorldDrawing, WhatIsKeptFromFrameToFrameLooksAsIfDrawnAfresh) {
    Object& ball = app->scene.Spawn([](Object& ball) { Looks::Ball(ball, 0.6f); }, {-1, 3, 0});
    // One toy stands in the ball's shadow, and one far from it.
    Object& cube = AddCube({1.5f, 1, 2}, Looks::CubeKind::Wood, Palette::Sun);
    Object& post = app->scene.Spawn([](Object& post) { Looks::Post(post, {0.8f, 2, 0.8f}); }, {-3, 1, -2});
    const Picture before = renderer.Capture();

    // A body at rest trembles in the last digits, which must neither show nor count as a move.
    ball.localPosition.x += 1e-6f;
    EXPECT_EQ(renderer.Capture().pixels, before.pixels);

    // The ball moves, then everything moves together, and the ball moves alone again.
    const std::vector<std::pair<std::vector<Object*>, Vec3>> steps{{{&ball}, {0.6f, 0, 0}},
                                                                   {{&ball}, {0, 0, 3}},
                                                                   {{}, {0, 0, 0}},
                                                                   {{&ball, &cube, &post}, {0.5f, 0, 0}},
                                                                   {{&ball}, {0, 0, -1}}};
    // The step without movers draws a still frame between two moves, in which all that is kept can
    // be used again.
    for (const auto& [movers, step] : steps) {
        for (Object* mover : movers) mover->localPosition += step;
        const Picture kept = renderer.Capture();
        // The new renderer has to work everything out from the scene as it stands, so a difference
        // means that something stale was kept.
        EXPECT_EQ(kept.pixels, OffscreenRenderer(*app).Capture().pixels);
        if (!movers.empty()) {
            // Makes sure that the moves show in the picture at all, without which the comparison
            // above would say little.
            EXPECT_NE(kept.pixels, before.pixels);
        }
    }
}

TEST_F(WorldDrawing, AKeptToyJustOutOfReachOfAMovingShadowLooksAsIfDrawnAfresh) {
    // With shadows over a short strip the map is read far off a surface, as counted on it.
    camera.shadowDistance = 2;
    camera.GetObject().localPosition = {0, 0.35f, -2.2f};
    camera.GetObject().localRotation = EulerRotation({5, 0, 0});
    AddCube({0, 0.5f, 0}, Looks::CubeKind::Wood, Palette::Sun);
    Object& mover = AddCube({-1.2f, -10, -5}, Looks::CubeKind::Jelly, Palette::Sun);
    renderer.Capture();
    // A first move far below the ground and behind the camera, so the renderer has already seen
    // this cube move while the other stood still.
    mover.localPosition.y = -5;
    renderer.Capture();

    // The mover's far top edge comes a hair beyond the margin from the still cube on the map.
    const float rise = -ToSun.z / ToSun.y, top = 2.5f;
    // The mover's top is at height 2.5, and light falling from there travels rise * top along z.
    // The shadow of its far edge thus meets the ground 0.0102 * 2 = 0.0204 in front of the still
    // cube's face at z = -0.5.
    mover.localPosition = {-1.2f, top - 0.5f, -0.5f - 0.0102f * camera.shadowDistance - rise * top - 0.5f};
    EXPECT_EQ(renderer.Capture().pixels, OffscreenRenderer(*app).Capture().pixels);
}

TEST_F(WorldDrawing, AToyCastsTheSameShadowWhicheverViewOfItsMeshCameFirst) {
    const auto box = std::make_shared<const Mesh>(Shapes::Box(Vec3{1}));
    Object& first = app->scene.Create("First");
    first.localPosition = {-3, 1, 0};
    // Both views share one mesh, but this one casts its shadow from a much smaller box. Shadow
    // data kept by the drawn mesh alone would mix the two up.
    first.Add<MeshView>(box, Material{}).caster = std::make_shared<const Mesh>(Shapes::Box(Vec3{0.1f}));
    Object& second = app->scene.Create("Second");
    second.localPosition = {0, 3, 0};
    second.Add<MeshView>(box, Material{});
    // Lets the renderer meet the view with the small caster before only the other is left.
    renderer.Capture();
    first.Hide();
    EXPECT_EQ(renderer.Capture().pixels, OffscreenRenderer(*app).Capture().pixels);
}

TEST_F(WorldDrawing, TintingTheBackgroundDimsSkyAndGroundButNotTheCubes) {
    const Vec3 cube{0, 3, 0}, ground{-2, 0, -3}, sky{0, 11, 0};
    AddCube(cube, Looks::CubeKind::Wood, Palette::Sun);
    const Picture bright = renderer.Capture();
    background->color = {0.5f, 0.5f, 0.5f, 1};
    const Picture dim = renderer.Capture();

    // A tint of one half must halve the colours of sky and ground alike.
    for (const Vec3 point : {ground, sky})
        EXPECT_LT(glm::distance(ColorAt(dim, point), ColorAt(bright, point) / 2.0f), 0.04f);
    // Exact equality, since the tint belongs to the background alone.
    EXPECT_EQ(ColorAt(dim, cube), ColorAt(bright, cube));
}

} // namespace
} // namespace Vantor
