#pragma once

#include "engine/physics/internal/actor.h"

namespace Vantor {

/// Remembers which actors touch, to tell a new touch from a lasting one. It wakes whatever loses one:
/// Bullet would leave a sleeping body hanging in the air when its support is taken away.
class Touches {
public:
    struct Beginning {
        Collider* first;
        Collider* second;
        Vec3 point;
        bool isTrigger;
    };

    /// After a step: the touches that began in it, ordered by the age of their actors.
    std::vector<Beginning> Update(btDispatcher& dispatcher);

    /// Ends the touches of an actor that leaves the world.
    void Forget(const Actor& actor);

private:
    struct Pair {
        std::uint64_t key;
        Actor* first;
        Actor* second;
        const btPersistentManifold* manifold; // valid only during `Update`
    };

    void Gather(btDispatcher& dispatcher);

    std::vector<Pair> _touching, _near; // both sorted by key
};

} // namespace Vantor
