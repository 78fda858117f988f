#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace Vantor {

class Animator;
class Camera;
class ParticleEmitter;

/// Turns a touch on the field into a shot: one ball, or whatever booster is armed.
class ShootController final : public Component {
public:
    Handle<Camera> cam;
    LayerMask ignoredLayers = 0; ///< The aiming ray passes through these.

    Handle<Object> gun, spawnPoint;
    Handle<ParticleEmitter> shootfx;
    Handle<Animator> GunAnimator;
    Handle<AudioSource> gunAudiosource;

    Template bulletPrefab;
    float yOffsetAdjustment = 0;
    float bulletSpeed = 25;
    float burstFireDelay = 0.12f;

    Template grenadePrefab;
    float grenadeSpeed = 20;
    float grenadeArcForce = 5;

    /// Removes the shots that are still about, and the rest of a burst, so that none reaches a new level.
    void ClearShots();

    void OnFrame() override;

private:
    void ShootRay(Vec2 screenPoint);
    void Shoot(Vec3 target);
    void Fire(Vec3 direction);
    void SpawnBullet(Vec3 position, Vec3 direction);
    void SpawnGrenade(Vec3 direction);
    Routine BurstFireRoutine(Vec3 direction);
    Object& Launch(const Template& shot, Vec3 position, Vec3 direction);

    std::vector<Handle<Object>> _shots;
};

} // namespace Vantor
