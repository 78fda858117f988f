/*
 * Runs each step in a fixed order: actors read their objects, Bullet solves, actors write the
 * results back, and only then are callbacks delivered. Callbacks can destroy things, so overloaded
 * joints are collected before the first one runs, and colliders and joints are checked for being
 * alive before use.
 */
#include "engine/physics/internal/world.h"

#include "engine/clock.h"

namespace Vantor {
namespace {

// Callbacks may destroy anything, but memory is freed only at the end of the frame.
void Deliver(const Touches::Beginning& touch, const Collider& own, Collider& other) {
    // An earlier callback of the same step may have destroyed either collider.
    if (!own.IsAlive() || !other.IsAlive()) return;
    const Contact contact{other, touch.point};
    own.GetObject().Notify([&](Component& component) {
        if (touch.isTrigger)
            component.OnTriggerEnter(contact.other);
        else
            component.OnContact(contact);
    });
}

void Break(FixedJoint& joint) {
    if (!joint.IsAlive()) return;
    // Fetched before the joint is destroyed, because the notice goes to the object afterwards.
    Object& object = joint.GetObject();
    joint.DestroyNow();
    object.Notify([](Component& component) { component.OnJointBreak(); });
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    layersMet.fill(AllLayers);
    dynamics.setForceUpdateAllAabbs(false);
    // One pass of the tree against itself, rather than a search for each body that moved.
    broadphase.m_deferedcollide = true;
}

void PhysicsWorld::Add(Actor& actor) {
    // Without colliders both group and mask are zero, so the body still moves but meets nothing,
    // and layer queries pass over it.
    const bool hasShape = !actor.Colliders().empty();
    const LayerMask met = layersMet.at(actor.object.layer);
    dynamics.addRigidBody(&actor.rigid, hasShape ? static_cast<int>(LayerBit(actor.object.layer)) : 0,
                          hasShape ? static_cast<int>(met) : 0);
    _actors.push_back(&actor);
}

void PhysicsWorld::Remove(Actor& actor) {
    _touches.Forget(actor);
    dynamics.removeRigidBody(&actor.rigid);
    std::erase(_actors, &actor);
}

void PhysicsWorld::Step() {
    for (Actor* actor : _actors) actor->ReadObject();

    const auto start = std::chrono::steady_clock::now();
    // With zero substeps Bullet advances by exactly this time, in one go, and carries no remainder
    // over to the next call.
    dynamics.stepSimulation(Clock::StepSeconds, 0);
    solverTime += std::chrono::steady_clock::now() - start;

    ParentSpace space;
    for (Actor* actor : _actors) actor->WriteObject(space);

    const std::vector<FixedJoint*> overloaded = OverloadedJoints();
    for (const Touches::Beginning& touch : _touches.Update(_dispatcher)) {
        Deliver(touch, *touch.first, *touch.second);
        Deliver(touch, *touch.second, *touch.first);
    }
    for (FixedJoint* joint : overloaded) Break(*joint);
}

std::vector<FixedJoint*> PhysicsWorld::OverloadedJoints() {
    std::vector<FixedJoint*> joints;
    for (int i = 0, count = dynamics.getNumConstraints(); i < count; ++i)
        if (const Weld& weld = Weld::Of(*dynamics.getConstraint(i)); weld.IsOverloaded())
            joints.push_back(&weld.joint);
    return joints;
}

} // namespace Vantor
