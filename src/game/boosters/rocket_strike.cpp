/*
 * Picks three targets, spawns three rockets in a row, and hands both lists to a routine that draws
 * the rockets together and launches them. The lists are matched by index: rocket i flies to
 * formation point i and is launched at target i. A rocket that disappears on the way leaves an
 * empty handle in its place, so the others keep their targets.
 */
#include "core/log.h"
#include "game/boosters/rocket_handler.h"
#include "game/cubes/cube_handler.h"
#include "game/flow/game_manager.h"

namespace Vantor {
namespace {

constexpr std::size_t RocketCount = 3;

/// Distinct cubes while there are enough; with fewer, each gets one rocket and chance places the rest.
std::vector<Handle<Object>> ChooseTargets(std::vector<Object*> candidates, Random& random) {
    // The list must not be empty, since the filling draws from it. Two cubes get one rocket each
    // and the third goes to either; a single cube gets all three.
    std::vector<Handle<Object>> targets;
    if (candidates.size() < RocketCount) {
        targets.assign(candidates.begin(), candidates.end());
        while (targets.size() < RocketCount) targets.emplace_back(random.Pick(candidates));
        return targets;
    }
    while (targets.size() < RocketCount) {
        const auto drawn = candidates.begin() + random.Index(candidates.size());
        targets.emplace_back(*drawn);
        // Erasing the drawn cube keeps it from being picked twice. The list is this function's own
        // copy.
        candidates.erase(drawn);
    }
    return targets;
}

/// A corner of a level triangle about the anchor: one rocket in front, two behind.
Vec3 FormationPoint(const Object& anchor, std::size_t rocket, float spread, float depth) {
    const Vec3 right = anchor.Right();
    const Vec3 level = anchor.Forward() * Vec3(1, 0, 1);
    // An anchor that points straight up or down has almost no level part, so the forward direction
    // is worked out from its right side instead.
    const Vec3 forward = Direction(SquaredLength(level) > 1e-4f ? level : glm::cross(right, WorldUp));
    const Vec3 front = forward * (depth / 2);
    // With a depth of 0.5 and a spread of 0.6, the first rocket is 0.25 ahead of the anchor, and
    // the others are 0.25 behind it and 0.6 to either side.
    const Vec3 offsets[RocketCount] = {front, -front - right * spread, -front + right * spread};
    return anchor.Position() + offsets[rocket % RocketCount];
}

} // namespace

void BoostersHandler::FireTripleRockets() {
    App& app = GetApp();
    // Disarmed before the search, so the booster is spent even when no block is found.
    if (tripleRocketsBooster) tripleRocketsBooster->isActive = false;

    auto candidates = app.scene.FindTagged(blockTag);
    std::erase_if(candidates, [this](const Object* block) {
        const auto* cube = block->Get<CubeHandler>();
        return !(blockLayer & LayerBit(block->layer)) || !cube || cube->isBreak;
    });
    if (candidates.empty()) {
        Log::Info("<color=orange>No blocks found to target with rockets</color>");
        return;
    }

    auto targets = ChooseTargets(std::move(candidates), app.random);
    std::vector<Handle<Object>> rockets;
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const Vec3 offset = rocketSpawnPoint->Right() * (side * rocketSpawnSpread);
        Object& rocket = app.scene.Spawn(rocketPrefab, rocketSpawnPoint->Position() + offset);
        if (!rocket.Get<RocketHandler>()) Log::Error("rocketPrefab is missing a RocketHandler component!");
        rockets.emplace_back(rocket);
    }
    Start(ConvergeThenFireRockets(std::move(rockets), std::move(targets)));
}

// Both lists are taken by value because the routine outlives the call that starts it, and
// references to the caller's vectors would dangle after the first wait.
Routine BoostersHandler::ConvergeThenFireRockets(std::vector<Handle<Object>> rockets,
                                                 std::vector<Handle<Object>> targets) {
    const Object& anchor = rocketConvergePoint ? *rocketConvergePoint : *rocketSpawnPoint;
    const Quat erect = EulerRotation(rocketErectRotation);
    std::vector<Vec3> starts, ends;
    for (std::size_t i = 0; i < rockets.size(); ++i) {
        starts.push_back(rockets[i] ? rockets[i]->Position() : Vec3(0));
        ends.push_back(FormationPoint(anchor, i, rocketConvergeSpread, rocketConvergeDepth));
    }

    for (float elapsed = 0; elapsed < rocketConvergeDuration;) {
        elapsed += GetApp().clock.GameDelta();
        const float t = Progress(elapsed, rocketConvergeDuration);
        // The sine is 0 at both ends and -1 halfway, so the rockets swing 1.5 below the straight
        // path at t = 0.5 with the default height.
        const Vec3 dip = WorldUp * (rocketConvergeArcHeight * std::sin(-Pi * t));
        for (std::size_t i = 0; i < rockets.size(); ++i) {
            if (!rockets[i]) continue;
            Object& rocket = *rockets[i];
            const Vec3 next = glm::mix(starts[i], ends[i], glm::smoothstep(0.0f, 1.0f, t)) + dip;
            // The rotation comes before the move, since the heading is the difference between the
            // next position and the present one. It blends into the upright pose as t reaches 1.
            rocket.SetRotation(
                glm::slerp(ToTravelRotation(next - rocket.Position(), rocket.Rotation()), erect, t));
            rocket.SetPosition(next);
        }
        co_await NextFrame();
    }
    // Puts the rockets exactly in formation, which also covers a duration of zero, where the loop
    // above never runs.
    for (std::size_t i = 0; i < rockets.size(); ++i) {
        if (!rockets[i]) continue;
        rockets[i]->SetPosition(ends[i]);
        rockets[i]->SetRotation(erect);
    }

    if (rocketConvergeWaitTime > 0) co_await GameSeconds(rocketConvergeWaitTime);
    for (std::size_t i = 0; i < rockets.size(); ++i)
        if (auto* rocket = rockets[i] ? rockets[i]->Get<RocketHandler>() : nullptr)
            rocket->Launch(targets.at(i), {});
    Game().ShowBoostersButtons();
}

Quat BoostersHandler::ToTravelRotation(Vec3 direction, Quat fallback) {
    if (SquaredLength(direction) < 1e-4f) return fallback;

    const Vec3 forward = glm::normalize(direction);
    // LookRotation needs an up vector that is not parallel to the heading, so within about 2.6
    // degrees of vertical the world's forward takes its place.
    return LookRotation(forward, std::abs(glm::dot(forward, WorldUp)) > 0.999f ? WorldForward : WorldUp);
}

} // namespace Vantor
