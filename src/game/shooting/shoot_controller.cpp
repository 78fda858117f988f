/*
 * Turns a new touch into a shot. OnFrame filters the touch, ShootRay finds the aimed point, Shoot
 * turns the gun and plays the feedback, and Fire picks the kind of shot. Everything fired goes
 * through Launch, which records it in _shots so that ClearShots can remove it later.
 */
#include "game/shooting/shoot_controller.h"

#include "core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "game/boosters/boosters_handler.h"
#include "game/feedback/settings_manager.h"
#include "game/flow/game_manager.h"

namespace Vantor {
namespace {

constexpr float AimRange = 10000;
constexpr float VolleySpread = 0.3f;

} // namespace

void ShootController::OnFrame() {
    const Touch* touch = GetApp().input.FirstTouchBegan();
    if (!touch || touch->isOverUi) return;
    const auto* game = GameManager::Instance(GetApp());
    if (game && game->gameState == GameState::Gameplay) ShootRay(touch->position);
}

void ShootController::ShootRay(Vec2 screenPoint) {
    // OnFrame calls this only after it has found the manager, hence no null check.
    const GameManager& game = *GameManager::Instance(GetApp());
    if (!game.isShootBall || game.totalBalls <= 0) return;
    // A ray that hits nothing within AimRange fires no shot and uses up no ball.
    if (const auto hit =
            GetApp().Shared<Physics>().Raycast(cam->ScreenToRay(screenPoint), AimRange, ~ignoredLayers))
        Shoot(hit->point);
}

void ShootController::Shoot(Vec3 target) {
    App& app = GetApp();
    shootfx->Play();

    const Vec3 heading = (target - gun->Position()) * Vec3(1, 0, 1);
    // A target straight above or below the gun leaves no level heading to turn to, so the gun
    // keeps its rotation.
    if (SquaredLength(heading) >= 1e-10f) gun->SetRotation(LookRotation(heading));
    Fire(Direction(target - spawnPoint->Position()));

    GunAnimator->Play("Shoot");
    if (auto* settings = SettingsManager::Instance(app)) settings->ShootVibration();
    gunAudiosource->Play();
    // Called once per shot, whether Fire launched one bullet, four, or a burst.
    GameManager::Instance(app)->UseBall();
    if (const auto* boosters = BoostersHandler::Instance(app); boosters && boosters->handGuide)
        boosters->handGuide->Hide();
}

void ShootController::Fire(Vec3 direction) {
    auto* boosters = BoostersHandler::Instance(GetApp());
    const Vec3 muzzle = spawnPoint->Position();
    // The boosters are asked in a fixed order and the first yes ends the chain, so one shot draws
    // on at most one of them.
    if (boosters && boosters->UseGrenade()) {
        SpawnGrenade(direction);
    } else if (boosters && boosters->UseDoubleBalls()) {
        const Vec3 right = spawnPoint->Right(), up = spawnPoint->Up();
        // Four parallel bullets start 0.3 to the left, right, top and bottom of the muzzle.
        for (const Vec3 side : {-right, right, up, -up}) SpawnBullet(muzzle + side * VolleySpread, direction);
    } else if (boosters && boosters->UseBurstFire()) {
        Start(BurstFireRoutine(direction));
    } else {
        SpawnBullet(muzzle, direction);
    }
}

Routine ShootController::BurstFireRoutine(Vec3 direction) {
    for (int ball = 0; ball < 3; ++ball) {
        // With the default delay the bullets leave at about 0, 0.12 and 0.24 seconds. Each reads
        // the muzzle position anew but keeps the first direction.
        if (ball > 0) co_await GameSeconds(burstFireDelay);
        SpawnBullet(spawnPoint->Position(), direction);
    }
}

void ShootController::SpawnBullet(Vec3 position, Vec3 direction) {
    const Handle<Body> body =
        Launch(bulletPrefab, position + WorldUp * yOffsetAdjustment, direction).Get<Body>();
    body->SetGravity(false);
    body->SetVelocity(direction * bulletSpeed);
}

void ShootController::SpawnGrenade(Vec3 direction) {
    if (!grenadePrefab) {
        Log::Error("[ShootController] grenadePrefab not assigned \uFFFD falling back to regular bullet.");
        return SpawnBullet(spawnPoint->Position(), direction);
    }
    auto* body = Launch(grenadePrefab, spawnPoint->Position(), direction).Get<Body>();
    if (!body) return Log::Error("[ShootController] grenadePrefab is missing a Rigidbody!");
    body->SetGravity(true);
    // With the defaults, a level shot leaves at 20 forward and 5 upward, and gravity bends it into
    // an arc.
    body->SetVelocity(direction * grenadeSpeed + WorldUp * grenadeArcForce);
}

Object& ShootController::Launch(const Template& shot, Vec3 position, Vec3 direction) {
    Object& launched = GetApp().scene.Spawn(shot, position, LookRotation(direction));
    // Dropping the handles of vanished objects here keeps the list from growing through a long
    // level.
    std::erase_if(_shots, [](const Handle<Object>& each) { return !each; });
    _shots.push_back(launched);
    return launched;
}

void ShootController::ClearShots() {
    // Routines stop first, or a waiting burst could still launch a bullet after the list is
    // emptied.
    StopRoutines();
    for (const Handle<Object>& shot : std::exchange(_shots, {}))
        if (shot) shot->DestroyNow();
}

} // namespace Vantor
