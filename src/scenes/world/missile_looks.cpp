/*
 * Dresses the three kinds of missile, each as one mesh with an effect attached. The ball and the
 * grenade are modelled with radius 1 and scaled to the radius asked for, while the rocket is
 * modelled at its real size.
 */
#include "scenes/world/dressing.h"

namespace Vantor::Looks {
namespace {

using namespace Palette;

/// The part of the unit sphere between two latitudes, in degrees.
Mesh Zone(float from, float to, int rings) {
    // The outline holds radius and height, so -15 to 15 degrees in 2 rings gives (0.97, -0.26),
    // (1, 0) and (0.97, 0.26).
    std::vector<Vec2> outline;
    for (int ring = 0; ring <= rings; ++ring) {
        const float latitude =
            glm::radians(glm::mix(from, to, static_cast<float>(ring) / static_cast<float>(rings)));
        outline.emplace_back(std::cos(latitude), std::sin(latitude));
    }
    Mesh zone = Shapes::Lathe(outline, 16);
    // On a unit sphere the normal equals the position. Setting it here lets neighbouring zones
    // shade as one ball, with no crease where the colours meet.
    for (Mesh::Vertex& vertex : zone.vertices) vertex.normal = vertex.position;
    return zone;
}

Mesh BallMesh() {
    return Mesh().Add(Zone(-90, -15, 4), Cherry).Add(Zone(-15, 15, 2), White).Add(Zone(15, 90, 4), Cherry);
}

Mesh GrenadeMesh() {
    Mesh mesh;
    mesh.Add(Shapes::Sphere(1, 16), Rgb(0x51468F))
        .Add(Shapes::Cylinder(0.36f, 0.4f, 0.07f, 10), Rgb(0xB9BEDA), {{0, 1, 0}})
        .Add(Shapes::Cylinder(0.1f, 0.55f, 0.03f, 6), Sand, {{0, 1.4f, 0}});
    // The sphere has radius 1, so 1.01 holds the stars just clear of its surface, one on each
    // side.
    for (const float side : {-1.0f, 1.0f})
        mesh.Add(StarMesh(), Sun, {{0, 0, side * 1.01f}, {side * 90, 0, 0}, Vec3{0.5f}});
    return mesh;
}

Mesh RocketMesh() {
    // Modelled with its nose up, because the lathe turns about the vertical; the last line tips
    // everything to +Z. The porthole's cylinders run right through the body: the steel one sticks
    // out to 0.265 and the narrower blue one to 0.28, so steel shows as a ring around blue.
    Mesh upright;
    upright
        .Add(Shapes::Lathe({{0, -0.5f}, {0.16f, -0.5f}, {0.24f, -0.22f}, {0.26f, 0.05f}, {0.22f, 0.32f}}, 12),
             White)
        .Add(Shapes::Lathe({{0.22f, 0.32f}, {0.16f, 0.5f}, {0.08f, 0.65f}, {0, 0.73f}}, 12), Cherry)
        .Add(Shapes::Cylinder(0.14f, 0.14f, 0.03f, 10), Steel, {{0, -0.55f, 0}})
        .Add(Shapes::Cylinder(0.13f, 0.53f, 0.02f, 10), Steel, {{0, 0.06f, 0}, {90, 0, 0}})
        .Add(Shapes::Cylinder(0.095f, 0.56f, 0.02f, 10), Sky, {{0, 0.06f, 0}, {90, 0, 0}});
    Mesh fin;
    fin.Add(Shapes::Box({0.2f, 0.42f, 0.06f}, 0.025f, 1), White, {{0.28f, -0.42f, 0}, {0, 0, 28}});
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f})
        upright.Add(fin, Cherry, {.degrees = {0, turn, 0}});
    return Mesh().Add(upright, White, {.degrees = {90, 0, 0}});
}

Object& AddPoint(Object& parent, const char* name, Vec3 at) {
    Object& point = parent.AddChild(name);
    point.localPosition = at;
    return point;
}

} // namespace

void Ball(Object& object, float radius) {
    AddPart<BallMesh>(object, "Mesh", {.gloss = 0.9f, .glow = 0.3f},
                      {.degrees = {0, 0, 25}, .scale = Vec3{radius}});
    AddBallTrail(object, radius);
}

void Grenade(Object& object, float radius) {
    MeshView& bomb = AddPart<GrenadeMesh>(object, "Mesh", {.gloss = 0.9f},
                                          {.degrees = {0, 0, -25}, .scale = Vec3{radius}});
    // The sparks hang on the mesh's object, not the outer one, so they share its tilt and scale.
    // The fuse's tip is at about 1.68 in the model, just below this point.
    AddFuseSparks(AddPoint(bomb.GetObject(), "Fuse", {0, 1.7f, 0}));
}

void Rocket(Object& object) {
    AddPart<RocketMesh>(object, "Mesh", {.gloss = 0.8f, .glow = 0.3f});
    // This point belongs to the outer object, which is not tipped, so behind the rocket means -Z
    // here.
    AddRocketTrail(AddPoint(object, "Nozzle", {0, 0, -0.7f}));
}

} // namespace Vantor::Looks
