/*
 * Passes settings and pushes on to an `Actor`, which holds the Bullet rigid body. The settings are
 * kept here, and the actor is told to apply them after a change. It is made on attach, and the
 * methods use it unchecked, so they need an attached body. Showing gathers the colliders before
 * the actor enters the world.
 */
#include "engine/physics/internal/world.h"
#include "engine/physics/physics.h"

namespace Vantor {

Body::Body() = default;
Body::~Body() = default;

void Body::OnAttach() {
    _actor = std::make_unique<Actor>(GetApp().Shared<Physics>()._world, GetObject(), this);
    _actor->ApplySettings();
}

void Body::OnShow() {
    Reshape();
    _actor->Enter();
}

void Body::OnHide() {
    _actor->Leave();
}

void Body::Reshape() {
    std::vector<Collider*> solids = GetObject().GetAll<Collider>();
    std::erase_if(solids, [](const Collider* each) { return !each->IsPresent() || each->IsTrigger(); });
    // A solid collider may have had an actor of its own; keeping it would put the shape in the
    // world twice.
    for (Collider* solid : solids) solid->_ownActor.reset();
    _actor->SetColliders(std::move(solids));
}

void Body::SetMass(float mass) {
    // Bullet takes a mass of 0 to mean an immovable body, so 0 or less becomes 0.0001.
    _mass = std::max(mass, 1e-4f);
    _actor->ApplySettings();
}

void Body::SetLinearDamping(float rate) {
    _linearDamping = rate;
    _actor->ApplySettings();
}

void Body::SetAngularDamping(float rate) {
    _angularDamping = rate;
    _actor->ApplySettings();
}

void Body::SetGravity(bool isOn) {
    if (std::exchange(_usesGravity, isOn) != isOn) _actor->ApplySettings();
}

void Body::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
    _actor->Stop();
    _actor->Rebuild();
}

void Body::SetFast(bool isFast) {
    _isFast = isFast;
    _actor->ApplySettings();
}

Vec3 Body::Velocity() const {
    return FromBullet(_actor->rigid.getLinearVelocity());
}

void Body::SetVelocity(Vec3 velocity) {
    if (_isKinematic) return;
    _actor->rigid.setLinearVelocity(ToBullet(velocity));
    _actor->Wake();
}

void Body::SetAngularVelocity(Vec3 radiansPerSecond) {
    if (_isKinematic) return;
    _actor->rigid.setAngularVelocity(ToBullet(radiansPerSecond));
    _actor->Wake();
}

void Body::AddImpulse(Vec3 impulse) {
    _actor->rigid.applyCentralImpulse(ToBullet(impulse));
    _actor->Wake();
}

void Body::AddTorqueImpulse(Vec3 impulse) {
    _actor->rigid.applyTorqueImpulse(ToBullet(impulse));
    _actor->Wake();
}

void Body::AddExplosionImpulse(float strength, Vec3 origin, float radius, float upwards) {
    const Vec3 centre = GetObject().Position();
    const Collider* nearest = _actor->ColliderNearest(origin);
    const Vec3 point = nearest ? nearest->ClosestPoint(origin) : centre;
    // At distance 1 of radius 4 the push keeps 0.75 of its strength. A radius of 0 or less means
    // no fading.
    const float fade = radius > 0 ? 1 - glm::distance(point, origin) / radius : 1;
    if (fade <= 0) return;

    const Vec3 impulse = Direction(centre - (origin - WorldUp * upwards)) * strength * fade;
    AddImpulse(impulse);
    // The push acts at the nearest point, so it adds no spin when it runs in line with the centre.
    AddTorqueImpulse(glm::cross(point - centre, impulse));
}

Mat4 Body::DrawMatrix(float blend) const {
    return _actor->DrawMatrix(blend);
}

} // namespace Vantor
