#pragma once

#include "engine/physics/body.h"

namespace Vantor {

class Weld;

/// Holds the body on its object to another, as the two stand when it is first shown. Under more than its
/// break force or torque it destroys itself, and its object gets `OnJointBreak`.
class FixedJoint final : public Component {
public:
    FixedJoint(Body& connected, float force, float torque);
    ~FixedJoint() override;

    /// The joint holds nothing once this is gone.
    const Handle<Body> connectedBody;
    const float breakForce;
    const float breakTorque;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::unique_ptr<Weld> _weld;
};

} // namespace Vantor
