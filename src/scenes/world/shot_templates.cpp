/*
 * Dresses an object as a ball, grenade or rocket by adding its components and looks. Balls and
 * grenades both go through `MakeShot` first, then add their own handler. A rocket gets no body,
 * collider or shot layer here.
 */
#include "scenes/world/shot_templates.h"

#include "engine/physics/physics.h"
#include "game/boosters/rocket_handler.h"
#include "game/cubes/bullet_handler.h"
#include "game/effects/audio_object_destroy.h"
#include "game/shooting/grenade_handler.h"
#include "game/shooting/holder_destroy.h"
#include "scenes/world/layers.h"
#include "scenes/world/looks.h"

namespace Vantor {
namespace {

constexpr float BallMass = 2;

// The layer matters for volleys: `SetUpLayers` keeps shots from hitting one another, so balls may
// start overlapped.
void MakeShot(Object& object, const char* name) {
    object.name = name;
    object.layer = Layers::Shot;
    auto& body = object.Add<Body>();
    body.SetMass(BallMass);
    body.SetFast(true);
    object.Add<Collider>(SphereShape{BallRadius}).bounciness = 0.5f;
    object.Add<HolderDestroy>();
}

} // namespace

void BuildBall(Object& object) {
    MakeShot(object, "Ball");
    object.tag = Tags::Ball;
    object.Add<BulletHandler>().groundHitVFX = Looks::GroundDust;
    Looks::Ball(object, BallRadius);
}

void BuildGrenade(Object& object) {
    MakeShot(object, "Grenade");
    // This is the body that `MakeShot` has just added, so the call must come after it.
    object.Get<Body>()->SetAngularVelocity({9, 0, 3});
    auto& grenade = object.Add<GrenadeHandler>();
    // The handler takes masks made with `LayerBit`, unlike `object.layer`, which takes the layer
    // itself.
    grenade.blockLayer = LayerBit(Layers::Cube);
    grenade.obstructionLayer = LayerBit(Layers::Shield);
    grenade.explosionVFX = Looks::Explosion;
    grenade.audioObjectp = SoundObject("explosion");
    Looks::Grenade(object, BallRadius);
}

void BuildRocket(Object& object) {
    object.name = "Rocket";
    object.Add<AudioSource>();
    auto& rocket = object.Add<RocketHandler>();
    rocket.impactVFX = Looks::RocketImpact;
    rocket.audioObject = SoundObject("rocket_impact");
    rocket.launchSfx = "rocket_launch";
    rocket.motionSfx = "rocket_flight";
    Looks::Rocket(object);
}

} // namespace Vantor
