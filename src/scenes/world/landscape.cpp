/*
 * Dresses the background: meadow, distant scenery, drifting clouds and a sky picture. `AddClouds`
 * sets up a spawner with start points on the left and end points on the right, then places six
 * clouds by hand from the same templates, so the spawner's lists must be filled before that loop.
 */
#include "game/effects/clouds.h"
#include "scenes/world/dressing.h"
#include "scenes/world/meadow.h"

namespace Vantor::Looks {
namespace {

constexpr float CloudDistance = 260;
constexpr float CloudReach = 300; // to either side, which is out of sight even in a wide window

Mesh CloudMesh() {
    const Mesh lump = Shapes::Sphere(1, 14);
    Mesh mesh;
    // Here z is the puff's radius, not its depth: all puffs sit at depth 0 and are half as deep as
    // they are wide.
    for (const Vec3 puff : {Vec3{-0.1f, 0.6f, 1.25f}, Vec3{1.15f, 0.3f, 0.9f}, Vec3{-1.35f, 0.2f, 0.8f},
                            Vec3{2.05f, 0.05f, 0.55f}})
        mesh.Add(lump, Palette::White, {.at = {puff.x, puff.y, 0}, .scale = Vec3{1, 1, 0.5f} * puff.z});
    // A flat underside, in the blue of the sky.
    for (Mesh::Vertex& vertex : mesh.vertices) {
        // Flattened before it is coloured, so the whole underside gets the bluest shade.
        vertex.position.y = std::max(vertex.position.y, -0.3f);
        vertex.color = glm::mix(Color{0.72f, 0.85f, 1.04f, 1}, Color{0.96f, 0.98f, 1.04f, 1},
                                Progress(vertex.position.y + 0.3f, 0.9f));
    }
    return mesh;
}

Template Cloud(Vec2 size) {
    return [size](Object& cloud) {
        cloud.name = "Cloud";
        // A scale, not a size in units: the mesh is 4.75 wide, so a scale of 6.5 makes a cloud
        // about 31 across.
        cloud.localScale = {size.x, size.y, size.y};
        Wear<CloudMesh>(cloud, {.glow = 0.93f, .shading = Shading::Scenery});
    };
}

void AddClouds(Object& landscape) {
    Object& sky = landscape.AddChild("Clouds");
    auto& spawner = sky.Add<CloudSpawner>();
    spawner.cloudPrefabs = {Cloud({6.5f, 6}), Cloud({4.4f, 4}), Cloud({6, 3.8f})};
    spawner.spawnInterval = 34;
    spawner.minSpeed = 1.6f;
    spawner.maxSpeed = 2.6f;

    for (const float height : {42.0f, 54.0f, 70.0f})
        for (const float side : {-1.0f, 1.0f}) {
            Object& point = sky.AddChild(side < 0 ? "Start" : "End");
            // Higher lanes lie further back, 270.5 for the lowest and 277.5 for the highest.
            point.localPosition = {side * CloudReach, height, CloudDistance + height / 4};
            (side < 0 ? spawner.pointA : spawner.pointB).emplace_back(point);
        }

    // A new cloud takes minutes to come into view, so the sky starts with some already on their way.
    std::size_t index = 0;
    for (const Vec2 at :
         {Vec2{-50, 46}, Vec2{4, 56}, Vec2{62, 74}, Vec2{-125, 64}, Vec2{135, 46}, Vec2{-205, 50}}) {
        Object& cloud = sky.GetApp().scene.Spawn(spawner.cloudPrefabs[index % 3], sky);
        cloud.localPosition = {at, CloudDistance + at.y / 4};
        auto& mover = cloud.Add<CloudMover>();
        // The increment also moves on to the next template for the next cloud. Both lists must
        // hold at least three entries. The first cloud heads for the second lane, so it rises
        // slightly from 46 to 54 on its way.
        mover.target = spawner.pointB[++index % 3];
        mover.moveSpeed = spawner.minSpeed;
    }
}

} // namespace

SpriteView& Landscape(Object& object) {
    AddPart<MeadowFloor>(object, "Meadow", {.shading = Shading::Ground});
    AddPart<MeadowScenery>(object, "Scenery", {.shading = Shading::Scenery});
    AddClouds(object);

    auto& sky = object.Add<SpriteView>();
    sky.sprite = "sky";
    sky.size = {1.7f, 0.53f};
    sky.haze = Rgb(0xB5E8C0);
    return sky;
}

} // namespace Vantor::Looks
