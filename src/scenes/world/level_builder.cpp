/*
 * Turns a level plan into objects under one root: first the fixed and moving parts of the stage,
 * then the cubes. `AddFixture` gives every stage part its body and collider, and the callers add
 * the motion and the look. `IsOver` settles two questions, whether a platform may have legs and
 * whether a cube rides on a turntable. `BoundsOf` measures the same plan without building
 * anything.
 */
#include "scenes/world/level_builder.h"

#include "game/cubes/cube_handler.h"
#include "game/cubes/stage_motion.h"
#include "game/cubes/tags.h"
#include "game/flow/level_manager.h"
#include "scenes/world/cube_template.h"
#include "scenes/world/layers.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

constexpr float PostWidth = 0.5f;

// A turning stack leans on its joints far harder than a still one.
constexpr float TurningJointStrength = 30;

// It never sleeps either, so its contacts would wind up against its joints until they tore. Its cubes
// stand a hair apart.
constexpr float TurningGap = 0.02f;

/// Cubes can be jointed only to bodies, so even a part that never moves gets one.
Object& AddFixture(Object& root, std::string name, int layer, Vec3 centre, const Shape& shape) {
    Object& fixture = root.AddChild(std::move(name));
    fixture.layer = layer;
    fixture.localPosition = centre;
    // Kinematic, so no hit or weight moves it; turntables and shields move by their own
    // components.
    fixture.Add<Body>().SetKinematic(true);
    fixture.Add<Collider>(shape).bounciness = 0.4f;
    return fixture;
}

bool IsOver(const Block& upper, const Block& lower) {
    // The gap between the two blocks along each axis, negative where they overlap. A cube of width
    // 1 whose centre is 1.5 from that of a platform of width 3 gives 1.5 - 2 = -0.5, so it is over
    // it; at 2 it only touches the edge and is not. The height between them does not matter, so a
    // whole stack counts. A block is never over itself, which lets `AddPlatform` search the full
    // list.
    const Vec3 apart = glm::abs(upper.centre - lower.centre) - (upper.size + lower.size) / 2.0f;
    return upper.centre.y > lower.centre.y && apart.x < 0 && apart.z < 0;
}

void AddPlatform(Object& root, const LevelPlan& plan, const LevelPlan::Platform& platform) {
    const Block& block = platform.block;
    // Legs are only for show, so a platform above another hovers rather than stand in its cubes.
    const bool hovers =
        std::ranges::any_of(plan.platforms, [&](const auto& other) { return IsOver(block, other.block); });
    // Legs run from the underside down to y = 0.
    const float legHeight = hovers ? 0 : block.Low().y;

    if (platform.turns) {
        const DiscShape disc{block.size.x / 2, block.size.y};
        Object& turntable = AddFixture(root, "Turntable", Layers::Stage, block.centre, disc);
        // Turntables left of the middle turn against those on the right; one in the exact middle
        // turns with the right.
        turntable.Add<Spin>(block.centre.x < 0 ? -plan.spin : plan.spin);
        Looks::Turntable(turntable, disc.radius, disc.thickness, legHeight);
    } else {
        Looks::Platform(AddFixture(root, "Platform", Layers::Stage, block.centre, BoxShape{block.size}),
                        block.size, legHeight);
    }
}

void AddPost(Object& root, Vec3 centre) {
    const Vec3 size{PostWidth, 1, PostWidth};
    Object& post = AddFixture(root, "Post", Layers::Stage, centre, BoxShape{size});
    post.tag = Tags::Holder;
    Looks::Post(post, size);
}

void AddShield(Object& root, const LevelPlan::Shield& shield) {
    Object& wall =
        AddFixture(root, "Shield", Layers::Shield, shield.block.centre, BoxShape{shield.block.size});
    wall.Add<Sway>(shield.reach, shield.period);
    Looks::ShieldWall(wall, shield.block.size);
}

} // namespace

void BuildLevel(Object& root, const LevelPlan& plan) {
    root.name = plan.name;
    root.Add<LevelManager>().difficulty = plan.difficulty;
    for (const auto& platform : plan.platforms) AddPlatform(root, plan, platform);
    for (const Block& post : plan.posts) AddPost(root, post.centre);
    for (const auto& shield : plan.shields) AddShield(root, shield);

    int number = 0;
    for (const auto& placed : plan.cubes) {
        Object& object = root.AddChild(fmt::format("Cube {}", ++number));
        // Must come before `BuildCube`, which reads the position to choose the picture on bare
        // wood.
        object.localPosition = placed.block.centre;
        const auto turnsIt = [&](const auto& platform) {
            return platform.turns && IsOver(placed.block, platform.block);
        };
        const bool turns = std::ranges::any_of(plan.platforms, turnsIt);
        // Only the size shrinks, not the spacing of the centres: cubes of 0.98 placed 1 apart
        // leave the gap of 0.02 between them.
        CubeHandler& cube = BuildCube(object, placed.style, placed.block.size - (turns ? TurningGap : 0));
        if (turns) cube.breakForce = cube.breakTorque = TurningJointStrength;
    }
}

Block BoundsOf(const LevelPlan& plan) {
    // Starting from zero keeps the origin inside the bounds, and gives an empty plan a block of no
    // size there.
    Vec3 low(0), high(0);
    const auto include = [&](const Block& block, float sweep = 0) {
        low = glm::min(low, block.Low() - WorldRight * sweep);
        high = glm::max(high, block.High() + WorldRight * sweep);
    };
    for (const auto& cube : plan.cubes) include(cube.block);
    for (const auto& platform : plan.platforms) include(platform.block);
    // A shield sways half its reach to either side, so a reach of 4 widens its block by 2 each
    // way. The sign of the reach makes no difference to the room it needs.
    for (const auto& shield : plan.shields) include(shield.block, std::abs(shield.reach) / 2);
    return {(low + high) / 2.0f, high - low};
}

} // namespace Vantor
