#pragma once

#include "engine/physics/fixed_joint.h"
#include "engine/physics/internal/actor.h"

namespace Vantor {

/// Bullet's side of a `FixedJoint`. It acts while both of its actors are in the world.
class Weld {
public:
    Weld(FixedJoint& owner, Actor& own, Actor& other);
    ~Weld() { Sever(); }

    static Weld& Of(btTypedConstraint& constraint) {
        return *static_cast<Weld*>(constraint.getUserConstraintPtr());
    }

    FixedJoint& joint;

    void Engage();
    void Disengage();

    /// Lets go of both actors for good.
    void Sever();

    /// Whether the last step asked more of it than it can bear.
    bool IsOverloaded() const;

private:
    Actor* _own;
    Actor* _other;
    btFixedConstraint _constraint;
    btJointFeedback _load;
    bool _isEngaged = false;
};

} // namespace Vantor
