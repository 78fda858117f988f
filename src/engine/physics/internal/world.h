#pragma once

#include "engine/physics/internal/touches.h"
#include "engine/physics/internal/weld.h"

#include <array>
#include <chrono>

namespace Vantor {

/// Bullet's world and the actors in it. Only the physics sources include the headers of this folder.
class PhysicsWorld {
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btSequentialImpulseConstraintSolver _solver;

public:
    PhysicsWorld();

    btDbvtBroadphase broadphase;
    btDiscreteDynamicsWorld dynamics{&_dispatcher, &broadphase, &_solver, &_configuration};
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
