/*
 * Steps the physics world, sets which layers meet, and answers ray and sphere queries. Both
 * queries filter Bullet's candidates by the layer group on their proxies, then go through the
 * actor in the user pointer to find the collider.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/world.h"

namespace Vantor {
namespace {

bool IsOn(const btBroadphaseProxy& proxy, LayerMask layers) {
    return (static_cast<LayerMask>(proxy.m_collisionFilterGroup) & layers) != 0;
}

const Actor& ActorOf(const btBroadphaseProxy& proxy) {
    return Actor::Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

struct NearestHit final : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(Vec3 from, Vec3 to, LayerMask wanted)
        : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), layers(wanted) {}

    // Replaces Bullet's own filter, so the layers' collision masks play no part. An actor with any
    // shape around the ray's start is skipped whole, and the ray goes on to what lies beyond.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return IsOn(*proxy, layers) && !ActorOf(*proxy).Contains(m_rayFromWorld);
    }

    LayerMask layers;
};

struct Candidates final : btBroadphaseAabbCallback {
    explicit Candidates(LayerMask wanted) : layers(wanted) {}

    bool process(const btBroadphaseProxy* proxy) override {
        if (IsOn(*proxy, layers)) actors.push_back(&ActorOf(*proxy));
        return true;
    }

    LayerMask layers;
    std::vector<const Actor*> actors;
};

} // namespace

Physics::Physics() : _world(std::make_shared<PhysicsWorld>()) {}

void Physics::Step() {
    _world->Step();
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    // Written both ways, because Bullet lets two bodies meet only if each one's mask accepts the
    // other's group.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& mask = _world->layersMet.at(layer);
        mask = collide ? mask | LayerBit(other) : mask & ~LayerBit(other);
    }
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) const {
    const Vec3 end = ray.origin + ray.direction * length;
    // The negated comparison refuses a NaN as well as a ray of no length.
    if (!(SquaredLength(end - ray.origin) > 0)) return std::nullopt;

    NearestHit nearest(ray.origin, end, layers);
    _world->dynamics.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit()) return std::nullopt;

    const Vec3 point = FromBullet(nearest.m_hitPointWorld);
    // The fraction covers the whole ray: 0.25 of a length of 20 is a distance of 5.
    return RayHit{Actor::Of(*nearest.m_collisionObject).ColliderNearest(point), point,
                  nearest.m_closestHitFraction * length};
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers) const {
    Candidates candidates(layers);
    // This compares bounding boxes only, so the corners of the box let in actors outside the
    // sphere. The distance test below drops them.
    _world->broadphase.aabbTest(ToBullet(centre - radius), ToBullet(centre + radius), candidates);
    // The broadphase tree promises no useful order, and ids count up with age.
    std::ranges::sort(candidates.actors, {}, &Actor::id);

    std::vector<Collider*> found;
    for (const Actor* actor : candidates.actors)
        for (Collider* collider : actor->Colliders())
            if (glm::distance(collider->ClosestPoint(centre), centre) <= radius) found.push_back(collider);
    return found;
}

double Physics::SolverSeconds() const {
    return _world->solverTime.count();
}

} // namespace Vantor
