#include "engine/clock.h"
#include "engine/physics/internal/world.h"

namespace Vantor {
namespace {

btTransform PoseOf(const Actor& actor) {
    return ToBullet(Pose{actor.object.Position(), actor.object.Rotation()});
}

} // namespace

// The joint sits at its own body's centre, so the torque reported there holds no share of the force.
Weld::Weld(FixedJoint& owner, Actor& own, Actor& other)
    : joint(owner), _own(&own), _other(&other),
      _constraint(own.rigid, other.rigid, btTransform::getIdentity(),
                  PoseOf(other).inverseTimes(PoseOf(own))) {
    _constraint.setUserConstraintPtr(this);
    _constraint.setJointFeedback(&_load);
    // Bullet has one limit for force and torque alike, and it is an impulse. It keeps a joint from
    // soaking up a blow in the step in which it breaks.
    _constraint.setBreakingImpulseThreshold(std::max(joint.breakForce, joint.breakTorque) *
                                            Clock::StepSeconds);
    own.welds.push_back(this);
    other.welds.push_back(this);
    Engage();
}

void Weld::Engage() {
    if (_isEngaged || !_own->IsInWorld() || !_other->IsInWorld()) return;
    if (!_own->IsDynamic() && !_other->IsDynamic()) return;
    _isEngaged = true;
    _load.m_appliedForceBodyA.setZero();
    _load.m_appliedTorqueBodyA.setZero();
    _own->world->dynamics.addConstraint(&_constraint);
}

void Weld::Disengage() {
    if (!std::exchange(_isEngaged, false)) return;
    _own->world->dynamics.removeConstraint(&_constraint);
    _own->Wake();
    _other->Wake();
}

void Weld::Sever() {
    if (!_own) return;
    Disengage();
    std::erase(std::exchange(_own, nullptr)->welds, this);
    std::erase(std::exchange(_other, nullptr)->welds, this);
}

bool Weld::IsOverloaded() const {
    return !_constraint.isEnabled() ||
           _load.m_appliedForceBodyA.length2() > joint.breakForce * joint.breakForce ||
           _load.m_appliedTorqueBodyA.length2() > joint.breakTorque * joint.breakTorque;
}

} // namespace Vantor
