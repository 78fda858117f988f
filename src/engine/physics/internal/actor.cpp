/*
 * Keeps one Bullet rigid body in step with one scene object. Before a step ReadObject carries
 * scale and outside moves into Bullet, after it WriteObject carries the solved pose back, and
 * DrawMatrix blends between the last two poses. The known pose and scale record what was last
 * exchanged, so a difference from the object means that other code changed it. Shape, flags and
 * layer filter are taken up on entering the world, so changing them takes a Leave and an Enter.
 * Welds engage after the body is added and let go before it is removed.
 */
#include "engine/physics/internal/world.h"
#include "engine/physics/physics.h"

#include <glm/gtx/component_wise.hpp>

namespace Vantor {
namespace {

// Bullet's own thresholds let a slowly toppling body fall asleep.
constexpr float SleepSpeed = 0.1f;
constexpr float SleepSpin = 0.15f;

// A shape thinner than its collision margin turns inside out.
constexpr float SmallestScale = 0.15f;

// Mirrored axes count by their size, and none goes below the minimum: (-2, 0.1, 1) gives (2, 0.15,
// 1).
Vec3 ShapeScale(const Object& object) {
    return glm::max(glm::abs(object.Scale()), Vec3(SmallestScale));
}

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape, Vec3 scale) {
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return std::make_unique<btBoxShape>(ToBullet(box->size * scale / 2.0f));
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5.
    if (const auto* sphere = std::get_if<SphereShape>(&shape))
        return std::make_unique<btSphereShape>(sphere->radius * glm::compMax(scale));
    if (const auto* disc = std::get_if<DiscShape>(&shape))
        return std::make_unique<btCylinderShape>(
            ToBullet(Vec3(disc->radius, disc->thickness / 2, disc->radius) * scale));
    return std::make_unique<btStaticPlaneShape>(ToBullet(WorldUp), 0);
}

// Expects the point in the shape's own space. A compound ends in the default case; its parts
// answer for it, as the actor lists them too.
bool ShapeContains(const btCollisionShape& shape, const btVector3& point) {
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        return static_cast<const btBoxShape&>(shape).isInside(point, CONVEX_DISTANCE_MARGIN);
    case SPHERE_SHAPE_PROXYTYPE:
        return point.length() <= static_cast<const btSphereShape&>(shape).getRadius();
    case CYLINDER_SHAPE_PROXYTYPE: {
        const btVector3 half = static_cast<const btCylinderShape&>(shape).getHalfExtentsWithMargin();
        return std::abs(point.y()) <= half.y() && std::hypot(point.x(), point.z()) <= half.x();
    }
    case STATIC_PLANE_PROXYTYPE: return point.y() <= 0;
    default: return false;
    }
}

/// Bullet wants the share of speed that is lost in one second.
float LossPerSecond(float rate) {
    // Bullet multiplies speed by (1 - loss)^dt, so this yields a decay of exp(-rate * dt). A rate
    // of 1 loses about 63% in a second.
    return 1 - std::exp(-rate);
}

} // namespace

Actor::Actor(std::shared_ptr<PhysicsWorld> home, Object& owner, const Body* body)
    : world(std::move(home)), object(owner), id(world->NewId()), rigid(0, nullptr, nullptr), _body(body) {
    rigid.setUserPointer(this);
    // Otherwise adding the body to the world would overwrite the gravity that ApplySettings gave
    // it.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(SleepSpeed, SleepSpin);
    BuildShape();
}

Actor::~Actor() {
    // Sever erases the weld from this list, so the loop takes the last one until none is left
    // instead of iterating.
    Leave();
    while (!welds.empty()) welds.back()->Sever();
}

void Actor::Enter() {
    if (std::exchange(_isInWorld, true)) return;
    BuildShape();
    const bool isTrigger = !_colliders.empty() && _colliders.front()->IsTrigger();
    _isCarried = isTrigger && object.Get<Body>();
    const bool followsObject = _isCarried || (_body && _body->IsKinematic());
    // This replaces all flags. ApplySettings must come later, because setMassProps adds the static
    // flag when the mass is zero.
    rigid.setCollisionFlags((isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0) |
                            (followsObject ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    rigid.forceActivationState(ACTIVE_TAG);
    // Pose and mass must be set before the body is added, since Bullet then computes its bounds
    // and sorts static bodies from moving ones.
    Teleport();
    ApplySettings();

    world->Add(*this);
    for (Weld* weld : welds) weld->Engage();
}

void Actor::Leave() {
    if (!std::exchange(_isInWorld, false)) return;
    for (Weld* weld : welds) weld->Disengage();
    world->Remove(*this);
}

void Actor::Rebuild() {
    // Outside the world no new shape is needed yet, as Enter builds it.
    if (!_isInWorld) return ApplySettings();
    Leave();
    Enter();
}

void Actor::SetColliders(std::vector<Collider*> colliders) {
    if (colliders == _colliders) return;
    _colliders = std::move(colliders);
    Rebuild();
}

void Actor::BuildShape() {
    _knownScale = object.localScale;
    _builtScale = ShapeScale(object);
    // The rigid body points at the old shape until the end of this method, so it runs only while
    // the body is not in Bullet's world.
    _shapes.clear();
    for (const Collider* collider : _colliders) _shapes.push_back(MakeShape(collider->shape, _builtScale));

    if (_colliders.empty()) {
        // It meets nothing, but still needs an inertia to turn by.
        _shapes.push_back(MakeShape(SphereShape{}, Vec3(1)));
    } else {
        rigid.setFriction(_colliders.front()->friction);
        rigid.setRestitution(_colliders.front()->bounciness);
    }
    // The compound refers to its parts without owning them, so they stay in the list ahead of it:
    // two colliders make three entries.
    if (_shapes.size() > 1) {
        auto whole = std::make_unique<btCompoundShape>(false);
        for (const auto& part : _shapes) whole->addChildShape(btTransform::getIdentity(), part.get());
        _shapes.push_back(std::move(whole));
    }
    rigid.setCollisionShape(_shapes.back().get());
}

Collider* Actor::ColliderNearest(Vec3 point) const {
    if (_colliders.size() <= 1) return _colliders.empty() ? nullptr : _colliders.front();
    return std::ranges::min(_colliders, {}, [point](const Collider* collider) {
        return SquaredLength(collider->ClosestPoint(point) - point);
    });
}

bool Actor::Contains(const btVector3& point) const {
    const btVector3 local = rigid.getWorldTransform().invXform(point);
    return std::ranges::any_of(_shapes, [&](const auto& shape) { return ShapeContains(*shape, local); });
}

void Actor::ApplySettings() {
    const btCollisionShape& shape = *_shapes.back();
    const float mass = IsDynamic() ? _body->_mass : 0;
    btVector3 inertia(0, 0, 0);
    if (IsDynamic()) shape.calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();
    if (!IsDynamic()) return;

    rigid.setGravity({0, _body->_usesGravity ? -Gravity : 0, 0});
    rigid.setDamping(LossPerSecond(_body->_linearDamping), LossPerSecond(_body->_angularDamping));

    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    // The shortest half extent: a box of 1 by 0.4 by 2 gives 0.2, so sweeping starts at 0.1 of
    // motion per step with a sphere of 0.18. A threshold of 0 turns sweeping off.
    const float innerRadius = glm::compMin(FromBullet(high));
    const bool isSwept = _body->_isFast && !_colliders.empty();
    rigid.setCcdMotionThreshold(isSwept ? innerRadius / 2 : 0);
    rigid.setCcdSweptSphereRadius(innerRadius * 0.9f);
    Wake();
}

void Actor::Wake() {
    if (IsDynamic()) rigid.activate();
}

void Actor::Stop() {
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
}

void Actor::Teleport() {
    // Equal poses keep DrawMatrix from smearing the jump over a frame.
    _previous = _current = WorldPose();
    _knownLocal = LocalPose();
    rigid.setWorldTransform(ToBullet(_current));
    // Bullet derives a kinematic body's velocity from the difference of these two transforms, so a
    // jump would otherwise count as speed.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    rigid.updateInertiaTensor();
}

void Actor::Follow() {
    _current = WorldPose();
    if (_current == _previous && !_isCarried) {
        // An awake kinematic body would keep everything that touches it awake.
        rigid.forceActivationState(ISLAND_SLEEPING);
        // Bullet does not refresh the velocity of a sleeping kinematic body, so the last one would
        // linger.
        Stop();
        return;
    }
    rigid.setWorldTransform(ToBullet(_current));
    rigid.forceActivationState(DISABLE_DEACTIVATION);
}

void Actor::ReadObject() {
    _previous = _current;
    if (object.localScale != _knownScale) {
        _knownScale = object.localScale;
        // The shape already contains the scale it was built with, so only the ratio is applied:
        // built at 2 and now 3 gives 1.5.
        _shapes.back()->setLocalScaling(ToBullet(ShapeScale(object) / _builtScale));
        // The world refreshes only the bounds of active bodies by itself, and this one may be
        // asleep.
        world->dynamics.updateSingleAabb(&rigid);
        Wake();
    }
    if (rigid.isKinematicObject()) {
        Follow();
    } else if (IsDynamic() && LocalPose() != _knownLocal) {
        // The comparison is in local space, so a parent that moves does not teleport a dynamic
        // body.
        Teleport();
        Wake();
    }
}

void Actor::WriteObject(ParentSpace& space) {
    if (rigid.isStaticOrKinematicObject() || !rigid.isActive()) return;
    if (const Object* parent = object.Parent(); parent != space.parent)
        space = parent
                    ? ParentSpace{parent, glm::inverse(parent->Matrix()), glm::conjugate(parent->Rotation())}
                    : ParentSpace{};

    _current = FromBullet(rigid.getWorldTransform());
    // With an unrotated, unscaled parent at (10, 0, 0), a body at (12, 1, 0) gets the local
    // position (2, 1, 0).
    object.localPosition = space.points * Vec4(_current.position, 1);
    object.localRotation = space.rotations * _current.rotation;
    // Keeps the next ReadObject from taking the solver's own result for a move by hand.
    _knownLocal = LocalPose();
}

Mat4 Actor::DrawMatrix(float blend) const {
    // An object moved since the last step is drawn where it stands, since the stored poses no
    // longer describe it.
    const bool wasMovedByHand = IsDynamic() ? LocalPose() != _knownLocal : WorldPose() != _current;
    if (!_isInWorld || wasMovedByHand) return object.Matrix();

    Mat4 matrix = glm::mat4_cast(glm::slerp(_previous.rotation, _current.rotation, blend));
    matrix[3] = Vec4(glm::mix(_previous.position, _current.position, blend), 1);
    return glm::scale(matrix, object.Scale());
}

} // namespace Vantor
