#include "engine/render/shapes.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

/// A hole or a triangle that faces inwards changes it, the more so the further the mesh is from the origin.
float EnclosedVolume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } cases[] = {
        {"box", Shapes::Box({1, 2, 3}), 6},
        {"bevelled box", Shapes::Box(Vec3{1}, 0.1f, 1), 0.945f},
        {"rounded box", Shapes::Box(Vec3{1}, 0.1f, 3), 0.971f},
        {"sphere", Shapes::Sphere(1, 64), 4 * Pi / 3},
        {"cylinder", Shapes::Cylinder(1, 2, 0.02f, 64), 2 * Pi},
    };
    for (const auto& shape : cases) {
        const Mesh placed = Mesh().Add(shape.mesh, Color{1}, {{9, -7, 8}, {20, 30, 40}, {2, 1, 0.5f}});
        EXPECT_NEAR(EnclosedVolume(placed) / shape.volume, 1, 0.006f) << shape.name;
    }
}

} // namespace
} // namespace Vantor
