#pragma once

#include "engine/scene/object.h"

#include <memory>

namespace Vantor {

class Actor;

/// Moves its object as a rigid body, shaped by the solid colliders on that same object. Moving the object
/// by hand puts the body there at the next step. While the object is hidden the body is out of the
/// world; it comes back with its velocity and joints.
class Body final : public Component {
public:
    Body();
    ~Body() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);

    /// Rates per second: speed falls by the factor e in 1 / rate seconds.
    float LinearDamping() const { return _linearDamping; }
    void SetLinearDamping(float rate);
    void SetAngularDamping(float rate);

    bool UsesGravity() const { return _usesGravity; }
    void SetGravity(bool isOn);

    /// A kinematic body follows its object and pushes others, and nothing pushes it.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// Sweeps the body along its path, so that it cannot skip through anything at speed.
    void SetFast(bool isFast);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 radiansPerSecond);

    /// Impulses change the velocity at once. A kinematic body ignores them.
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 impulse);

    /// Pushes away from `origin`, fading to nothing at `radius`. `upwards` lowers the point that the push
    /// seems to come from, which adds lift.
    void AddExplosionImpulse(float strength, Vec3 origin, float radius, float upwards = 0);

    /// The object's world matrix, `blend` of the way from the step before to the last one
    /// (see `Clock::StepBlend`).
    Mat4 DrawMatrix(float blend) const;

private:
    friend class Actor;
    friend class Collider;
    friend class FixedJoint;

    void OnAttach() override;
    void OnShow() override;
    void OnHide() override;

    /// Takes up a change in the object's solid colliders.
    void Reshape();

    std::unique_ptr<Actor> _actor;
    float _mass = 1;
    float _linearDamping = 0;
    float _angularDamping = 0.05f;
    bool _usesGravity = true;
    bool _isKinematic = false;
    bool _isFast = false;
};

} // namespace Vantor
