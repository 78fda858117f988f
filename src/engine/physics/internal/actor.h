#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/convert.h"

#include <btBulletDynamicsCommon.h>

namespace Vantor {

class PhysicsWorld;
class Weld;

/// The way from world space into a parent's. Siblings share it, as it costs an inversion.
struct ParentSpace {
    const Object* parent = nullptr;
    Mat4 points{1};
    Quat rotations = NoRotation;
};

/// One thing in Bullet's world: a body with its solid colliders, or a collider by itself.
class Actor {
public:
    Actor(std::shared_ptr<PhysicsWorld> home, Object& owner, const Body* body);
    ~Actor();

    static Actor& Of(const btCollisionObject& object) {
        return *static_cast<Actor*>(object.getUserPointer());
    }

    const std::shared_ptr<PhysicsWorld> world;
    Object& object;
    const std::uint32_t id; ///< Counts up, and so gives an order that is the same in every run.
    btRigidBody rigid;
    std::vector<Weld*> welds;

    bool IsInWorld() const { return _isInWorld; }
    bool IsDynamic() const { return _body && !_body->IsKinematic(); }
    bool IsTrigger() const { return !rigid.hasContactResponse(); }

    /// Whether a moving body carries it: two things that both stand still have no news for each other.
    bool IsMobile() const { return IsDynamic() || _isCarried; }

    void Enter();
    void Leave();

    /// Leaves and enters again, which is how Bullet takes a new shape or a new kind of motion.
    void Rebuild();

    const std::vector<Collider*>& Colliders() const { return _colliders; }
    void SetColliders(std::vector<Collider*> colliders);

    /// Null when it has no collider.
    Collider* ColliderNearest(Vec3 point) const;
    bool Contains(const btVector3& point) const;

    /// Hands the body's mass, damping and gravity to Bullet, and wakes it.
    void ApplySettings();
    void Wake();
    void Stop();

    /// Before a step: takes up what was done to the object since the last.
    void ReadObject();

    /// After a step: moves the object to where the solver left the body.
    void WriteObject(ParentSpace& space);

    Mat4 DrawMatrix(float blend) const;

private:
    void BuildShape();
    void Teleport();
    void Follow();
    Pose LocalPose() const { return {object.localPosition, object.localRotation}; }
    Pose WorldPose() const { return {object.Position(), object.Rotation()}; }

    const Body* _body;
    std::vector<Collider*> _colliders;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes; // the last is the whole
    Pose _previous, _current;
    Pose _knownLocal;
    Vec3 _knownScale{1}, _builtScale{1};
    bool _isInWorld = false;
    bool _isCarried = false;
};

} // namespace Vantor
