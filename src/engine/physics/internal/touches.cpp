/*
 * Turns Bullet's contact manifolds into the list of touches that began in a step. Gather lists the
 * pairs with contact points, sorted by key, and Update walks them beside the sorted list of the
 * step before, as in a merge. A key in both lasts, a key only in the new list may begin, and a key
 * only in the old one has ended and wakes both actors.
 */
#include "engine/physics/internal/touches.h"

namespace Vantor {
namespace {

constexpr float TouchDistance = 0.005f;

/// Bullet also keeps points for surfaces that are merely close. Those count once they have pushed.
const btManifoldPoint* FirstTouch(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() <= TouchDistance || point.getAppliedImpulse() > 0) return &point;
    }
    return nullptr;
}

} // namespace

void Touches::Gather(btDispatcher& dispatcher) {
    _near.clear();
    btPersistentManifold** manifolds = dispatcher.getInternalManifoldPointer();
    for (int i = 0, count = dispatcher.getNumManifolds(); i < count; ++i) {
        const btPersistentManifold* manifold = manifolds[i];
        if (manifold->getNumContacts() == 0) continue;
        Actor* first = &Actor::Of(*manifold->getBody0());
        Actor* second = &Actor::Of(*manifold->getBody1());
        if (first->id > second->id) std::swap(first, second);
        // The lower id fills the upper half, so actors 2 and 5 share the key 2 * 2^32 + 5
        // whichever way round Bullet reports them.
        _near.push_back({std::uint64_t{first->id} << 32 | second->id, first, second, manifold});
    }
    std::sort(_near.begin(), _near.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
}

std::vector<Touches::Beginning> Touches::Update(btDispatcher& dispatcher) {
    Gather(dispatcher);

    std::vector<Beginning> beginnings;
    auto old = _touching.cbegin();
    const auto endTouchesBefore = [&](std::uint64_t key) {
        for (; old != _touching.cend() && old->key < key; ++old) {
            old->first->Wake();
            old->second->Wake();
        }
    };

    std::size_t kept = 0;
    for (const Pair& pair : _near) {
        // Two actors can have several manifolds. Only an accepted one hides the rest, so when the
        // first has no real touch the next is still tried.
        if (kept > 0 && _near[kept - 1].key == pair.key) continue;
        endTouchesBefore(pair.key);
        if (old != _touching.cend() && old->key == pair.key) {
            ++old;
        } else {
            const Actor &first = *pair.first, &second = *pair.second;
            const btManifoldPoint* touch = FirstTouch(*pair.manifold);
            if (!touch || &first.object == &second.object || !(first.IsMobile() || second.IsMobile()))
                continue;
            const Vec3 point = FromBullet(touch->getPositionWorldOnB());
            beginnings.push_back({first.ColliderNearest(point), second.ColliderNearest(point), point,
                                  first.IsTrigger() || second.IsTrigger()});
        }
        // Compacts in place, as kept never overtakes the read position. A pair rejected above is
        // not remembered, so it can still begin in a later step.
        _near[kept++] = pair;
    }
    endTouchesBefore(std::numeric_limits<std::uint64_t>::max());

    _near.resize(kept);
    std::swap(_touching, _near);
    return beginnings;
}

void Touches::Forget(const Actor& actor) {
    // The list holds bare pointers, so a pair left here would let the next Update wake an actor
    // that is gone.
    std::erase_if(_touching, [&](const Pair& pair) {
        if (pair.first != &actor && pair.second != &actor) return false;
        (pair.first == &actor ? pair.second : pair.first)->Wake();
        return true;
    });
}

} // namespace Vantor
