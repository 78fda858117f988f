/*
 * Turns a joint component into a weld between the actors of two bodies when it is created, and
 * drops that weld when it is destroyed.
 */
#include "engine/physics/fixed_joint.h"

#include "engine/physics/internal/world.h"

namespace Vantor {

FixedJoint::FixedJoint(Body& connected, float force, float torque)
    : connectedBody(connected), breakForce(force), breakTorque(torque) {}

FixedJoint::~FixedJoint() = default;

void FixedJoint::OnCreate() {
    const Body* own = GetObject().Get<Body>();
    if (!own || own == connectedBody.Get()) throw std::logic_error("a joint needs two bodies");
    // A connected body that is already gone leaves the joint without a weld.
    if (connectedBody) _weld = std::make_unique<Weld>(*this, *own->_actor, *connectedBody->_actor);
}

void FixedJoint::OnDestroy() {
    _weld.reset();
}

} // namespace Vantor
