#pragma once

#include "engine/physics/internal/touches.h"
#include "engine/physics/internal/weld.h"

#include <array>
#include <chrono>

namespace Vantor {

/// Stops a fast body at what is in its way, with its speed intact for the next step. Bullet would brake it
/// on the approach, which makes the strength of a blow depend on where in a step it lands.
class Dynamics final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    void createPredictiveContacts(btScalar) override {}
};

/// Bullet's world and the actors in it. Only the physics sources include the headers of this folder.
class PhysicsWorld {
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btSequentialImpulseConstraintSolver _solver;

public:
    PhysicsWorld();

    btDbvtBroadphase broadphase;
    Dynamics dynamics{&_dispatcher, &broadphase, &_solver, &_configuration};
    std::array<LayerMask, 32> layersMet;
    std::chrono::duration<double> solverTime{0};

    std::uint32_t NewId() { return ++_lastId; }
    void Add(Actor& actor);
    void Remove(Actor& actor);
    void Step();

private:
    std::vector<FixedJoint*> OverloadedJoints();

    std::vector<Actor*> _actors;
    Touches _touches;
    std::uint32_t _lastId = 0;
};

} // namespace Vantor
