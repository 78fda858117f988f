/*
 * Turns an empty object into a cube or beam that can be hit and broken. `NatureOf` gives the
 * traits of its kind, which `BuildCube` shares out between the collider and the `CubeHandler`,
 * along with the meshes from `Looks::Cube` and templates for the flying pieces. Gravity is off at
 * first, and ice gets two more components that deal with its frozen state.
 */
#include "scenes/world/cube_template.h"

#include "game/cubes/box_physics.h"
#include "game/cubes/cube_handler.h"
#include "game/cubes/destroy_with_pop.h"
#include "scenes/world/layers.h"

namespace Vantor {
namespace {

using Looks::CubeKind;

/// How a kind of cube behaves and sounds.
struct Nature {
    CubeHandler::CubeWeightType weight;
    CubeHandler::BreakType ending;
    float friction;
    float bounciness;
    const char* hitSound;
    const char* breakSound;
};

Nature NatureOf(CubeKind kind) {
    using enum CubeHandler::CubeWeightType;
    using enum CubeHandler::BreakType;
    switch (kind) {
    case CubeKind::Jelly: return {Level1, ReduseSize, 0.6f, 0.6f, "hit_jelly", "pop"};
    case CubeKind::Glass: return {Level2, BreakOnBallHit, 0.5f, 0.1f, "hit_glass", "break_glass"};
    case CubeKind::Iron: return {Level10, BrokenPiece, 0.85f, 0.05f, "hit_metal", "break_stone"};
    case CubeKind::Marble: return {Level7, BrokenPiece, 0.6f, 0.1f, "hit_stone", "break_stone"};
    case CubeKind::Ice: return {Level3, BrokenPiece, 0.2f, 0.5f, "hit_glass", "break_glass"};
    case CubeKind::Wood: break;
    }
    // Wood, and any value outside the enum.
    return {Level2, BrokenPiece, 0.55f, 0.15f, "hit", "break"};
}

/// Frozen ice does not fall, so it would hang in the air when a blast or a falling cube takes its support.
class ThawsWhenUndermined final : public Component {
public:
    // Needs a `BoxPhysics` on the same object, which `BuildCube` adds just before this component.
    void OnStep() override {
        auto& box = *GetObject().Get<BoxPhysics>();
        if (box.activated || !box.rb->UsesGravity()) return;
        // From the centre of a cube of edge 1 the ray reaches 0.1 below the underside. Ground is
        // not in the mask, so only a cube or a part of the stage counts as support.
        if (!GetApp().Shared<Physics>().Raycast({GetObject().Position(), -WorldUp}, 0.6f, Layers::Holding))
            box.ActivateBox();
    }
};

// The random throw is drawn when the template runs, not here, so pieces of one shape still fly
// apart differently.
Template Piece(int shape) {
    return [shape](Object& object) {
        object.name = "Piece";
        object.layer = Layers::Debris;
        Looks::Shard(object, shape);

        auto& body = object.Add<Body>();
        body.SetMass(0.05f);
        body.SetAngularDamping(1.5f);
        Random& random = object.GetApp().random;
        // The upward push outweighs most of the scatter: the vertical speed lies between -0.5 and
        // 7.5.
        body.SetVelocity(random.InUnitSphere() * 4.0f + WorldUp * 3.5f);
        body.SetAngularVelocity(random.InUnitSphere() * 12.0f);
        object.Add<Collider>(BoxShape{Vec3(Looks::ShardSize)}).bounciness = 0.6f;
        object.Add<DestroyWithPop>();
    };
}

} // namespace

CubeHandler& BuildCube(Object& object, const CubeStyle& style, Vec3 size) {
    const Nature nature = NatureOf(style.kind);
    object.tag = Tags::Item;
    object.layer = Layers::Cube;
    object.Add<Body>().SetGravity(false);
    auto& collider = object.Add<Collider>(BoxShape{size});
    collider.friction = nature.friction;
    collider.bounciness = nature.bounciness;
    if (style.kind == CubeKind::Ice) {
        object.Add<BoxPhysics>();
        object.Add<ThawsWhenUndermined>();
    }

    // Place the object before calling `BuildCube`: for bare wood of edge 1 the look picks its
    // picture from `localPosition`, so that neighbours alternate between star and ring.
    const Looks::CubeParts parts = Looks::Cube(object, style.kind, style.paint, size);

    auto& cube = object.Add<CubeHandler>();
    cube.weightType = nature.weight;
    cube.breakType = nature.ending;
    cube.cubeLayer = Layers::Holding;
    cube.meshObj = parts.meshObj;
    cube.brokenMesh = parts.brokenMesh;
    cube.isMarble = style.kind == CubeKind::Marble;
    for (int shape = 0; shape < Looks::ShardShapes; ++shape) cube.brokenPices.push_back(Piece(shape));
    cube.ballHitVFX = Looks::BallHit;
    cube.groundHitVFX = Looks::GroundDust;
    cube.cubeAudio = object.Add<AudioSource>();
    cube.hitClip = nature.hitSound;
    cube.BrokeClip = nature.breakSound;
    return cube;
}

} // namespace Vantor
