#pragma once

#include "engine/app.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/fixed_joint.h"

namespace Vantor {

class PhysicsWorld;

inline constexpr float Gravity = 9.81f;

struct RayHit {
    Collider* collider;
    Vec3 point;
    float distance;
};

/// The app's rigid-body world: `app.Shared<Physics>()`. The same calls give the same motion in every run.
class Physics {
public:
    Physics();

    /// Advances by one fixed step, then delivers contacts, trigger entries and joint breaks.
    void Step();

    /// All layers meet by default. A collider reads this, and its object's layer, when it is shown.
    /// Queries are not affected.
    void SetLayersCollide(int first, int second, bool collide);

    /// The nearest hit along a ray of unit direction. Triggers count; a collider that holds the ray's
    /// origin does not.
    std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = AllLayers) const;

    /// Every collider that reaches into the sphere, oldest first.
    std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask layers = AllLayers) const;

    /// Machine time spent inside the solver library so far, for benchmarks.
    double SolverSeconds() const;

private:
    friend class Body;
    friend class Collider;

    // Shared with the bodies, so that it does not matter which of them an ending app frees first.
    std::shared_ptr<PhysicsWorld> _world;
};

} // namespace Vantor
