#pragma once

#include "engine/render/animator.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/object.h"
#include "scenes/theme.h"

/// How the things of the world look. Each function dresses an object that has scale 1, adding views and
/// children but no bodies or behaviour. Call them inside `Scene::Build` or a template.
namespace Vantor::Looks {

enum class CubeKind { Wood, Jelly, Glass, Iron, Marble, Ice };

struct CubeParts {
    Object& meshObj;    ///< Carries the `MeshView`.
    Object& brokenMesh; ///< Hidden at first.
};

/// A cube, or a beam of another `size`. Wood, jelly and glass take `paint`; without it each kind has its own
/// colour.
CubeParts Cube(Object& object, CubeKind kind, std::optional<Color> paint = {}, Vec3 size = Vec3{1});

inline constexpr int ShardShapes = 3;
inline constexpr float ShardSize = 0.3f;

/// One of the shapes of piece, in marble until its `MeshView` is given another material.
void Shard(Object& object, int shape);

void Ball(Object& object, float radius);
void Grenade(Object& object, float radius);

/// About 1.3 long, with its nose along +Z.
void Rocket(Object& object);

/// A slab of this size centred on the object, on legs that reach `legHeight` below its underside.
void Platform(Object& object, Vec3 size, float legHeight);

/// A striped prop of this size, centred on the object.
void Post(Object& object, Vec3 size);

/// A disc centred on the object, on a post that reaches `postHeight` below its underside.
void Turntable(Object& object, float radius, float thickness, float postHeight);

/// Centred on the object, with its emblem facing along Z.
void ShieldWall(Object& object, Vec3 size);

/// Templates of effects, which play at once and then remove themselves.
void BallHit(Object& object);
void GroundDust(Object& object);
void Explosion(Object& object);
void RocketImpact(Object& object);

struct CannonParts {
    Object& gun;        ///< Turns about the vertical; at rest it points along +Z.
    Object& spawnPoint; ///< In the muzzle, at `CannonMuzzle` from the object.
    ParticleEmitter& muzzleFlash;
    Animator& animator; ///< Has the state "Shoot".
};

inline constexpr Vec3 CannonMuzzle{0, 1.55f, 1.25f};

/// About 1.8 wide, 2.6 long and 2 tall, with its wheels on the object's origin. The object may be scaled.
CannonParts Cannon(Object& object);

/// A round turret to stand the cannon on. Its floor is at the origin, and its walls run far down.
void Turret(Object& object);

/// Sky, clouds and an endless meadow at y = 0, around a sandy clearing at the object's origin. It is made to
/// be seen along +Z from up to 45 units before the clearing. Tinting the result dims it all.
SpriteView& Landscape(Object& object);

/// A turning toy castle for the clearing, with a camera of its own that takes over while it is shown.
void MenuDiorama(Object& object);

} // namespace Vantor::Looks
