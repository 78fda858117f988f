/*
 * Spawns clouds in an endless coroutine, each with a random look, start, end and speed. Every
 * cloud then carries itself, and a mover without a target stands still.
 */
#include "game/effects/clouds.h"

#include "engine/app.h"

namespace Vantor {

Routine CloudSpawner::SpawnClouds() {
    Random& random = GetApp().random;
    while (true) {
        const Template& look = random.Pick(cloudPrefabs);
        const Vec3 start = random.Pick(pointA)->Position();
        CloudMover& mover = GetApp().scene.Spawn(look, start).Add<CloudMover>();
        mover.target = random.Pick(pointB);
        mover.moveSpeed = random.Range(minSpeed, maxSpeed);
        co_await GameSeconds(spawnInterval);
    }
}

void CloudMover::OnFrame() {
    if (!target) return;
    Object& cloud = GetObject();
    cloud.SetPosition(
        MoveTowards(cloud.Position(), target->Position(), moveSpeed * GetApp().clock.GameDelta()));
    // The target's position is read anew each frame, so the cloud also follows a target that
    // moves.
    if (glm::distance(cloud.Position(), target->Position()) < 0.1f) cloud.Destroy();
}

} // namespace Vantor
