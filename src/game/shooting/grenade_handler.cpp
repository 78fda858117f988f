/*
 * Carries out a grenade's single explosion. Either contact callback leads to Explode, which spawns
 * the effects, breaks the cubes in reach and then has the level's cubes look for support again.
 * CubesInReach picks the targets and asks CanSee whether something stands in between.
 */
#include "game/shooting/grenade_handler.h"

#include "core/log.h"
#include "game/cubes/cube_handler.h"
#include "game/flow/game_manager.h"

namespace Vantor {

void GrenadeHandler::Explode() {
    // The exchange raises the flag and tests its old value in one step, so a second contact before
    // the delayed removal does nothing.
    if (std::exchange(hasExploded, true)) return;

    Object& grenade = GetObject();
    if (explosionVFX) GetApp().scene.Spawn(explosionVFX, grenade.Position());
    if (audioObjectp) GetApp().scene.Spawn(audioObjectp, grenade.Position());

    // The list is complete before the first cube breaks, so a cube shielded by another one
    // survives even if its shield goes in this blast.
    for (CubeHandler* cube : CubesInReach()) {
        Log::Info("Grenade destroys: {}", cube->GetObject().name);
        cube->ReleaseCube();
        cube->BrokeMe();
    }
    RecheckSupports();

    if (auto* collider = grenade.Get<Collider>()) collider->SetEnabled(false);
    grenade.DestroyAfter(0.05);
}

std::vector<CubeHandler*> GrenadeHandler::CubesInReach() const {
    std::vector<CubeHandler*> cubes;
    const Physics& physics = GetApp().Shared<Physics>();
    for (const Collider* collider :
         physics.OverlapSphere(GetObject().Position(), explosionRadius, blockLayer)) {
        const Object& object = collider->GetObject();
        auto* cube = object.Get<CubeHandler>();
        if (object.tag == blockTag && cube && !cube->isBreak && CanSee(object)) cubes.push_back(cube);
    }
    return cubes;
}

bool GrenadeHandler::CanSee(const Object& cube) const {
    const Vec3 origin = GetObject().Position();
    const Vec3 way = cube.Position() - origin;
    const float distance = glm::length(way);
    // Too short a way has no usable direction, and dividing by zero would spoil the ray.
    if (distance <= 0.01f) return true;
    const auto hit = GetApp().Shared<Physics>().Raycast({origin, way / distance}, distance, obstructionLayer);
    return !hit || &hit->collider->GetObject() == &cube;
}

// With gravity off a cube counts as held, so the next step releases afresh each one that has no support.
void GrenadeHandler::RecheckSupports() const {
    const auto* game = GameManager::Instance(GetApp());
    if (!game || !game->currentLevelObj) return;
    for (const CubeHandler* cube : game->currentLevelObj->GetInChildren<CubeHandler>(Object::Hidden::Include))
        if (auto* body = cube->GetObject().Get<Body>()) body->SetGravity(false);
}

} // namespace Vantor
