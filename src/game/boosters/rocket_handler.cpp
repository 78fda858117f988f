/*
 * Runs a rocket's flight as one tween sequence: it rises, aims, flies a straight line and strikes.
 * TakeAim fixes both ends of that line, Travel moves along it, and HandleImpact decides whether
 * the target can still be hit. One audio source serves both sounds, so the motion clip replaces
 * the launch clip.
 */
#include "game/boosters/rocket_handler.h"

#include "core/log.h"
#include "engine/app.h"
#include "engine/physics/body.h"
#include "game/cubes/box_physics.h"
#include "game/cubes/cube_handler.h"

namespace Vantor {

void RocketHandler::OnCreate() {
    if (!audioSource) audioSource = GetObject().Get<AudioSource>();
}

void RocketHandler::Launch(Handle<Object> newTarget, std::function<void()> callback) {
    Object& rocket = GetObject();
    onImpact = std::move(callback);
    // Without a target the rocket is destroyed at once, and the callback is not called.
    if (!newTarget) {
        Log::Warning("[RocketHandler] Launch called with null target — destroying rocket.");
        rocket.Destroy();
        return;
    }
    target = std::move(newTarget);
    PlayLaunchSfx();

    const Vec3 risePoint = rocket.Position() + WorldUp * riseHeight;
    TweenLookAt(rocket, risePoint, 0.1f);
    // With the default durations the strike comes 0.25 + 0.05 + 0.5 = 0.8 seconds after the
    // launch.
    Sequence(rocket)
        .Append(TweenPosition(rocket, risePoint, riseDuration).SetEase(riseEase))
        .AppendCallback([this] { TakeAim(); })
        .AppendInterval(0.05f)
        .Append(TweenValue(rocket, 0, 1, travelDuration, [this](float t) { Travel(t); }).SetEase(travelEase))
        .OnComplete([this] { HandleImpact(); })
        .OnKill([this] { EndFlight(); });
}

void RocketHandler::TakeAim() {
    travelStart = GetObject().Position();
    // A target that vanished during the rise leaves a line of no length, so the rocket stays where
    // it is and the impact plays there.
    travelEnd = target ? target->Position() : travelStart;
    if (target) TweenLookAt(GetObject(), travelEnd, 0.15f);
    PlayMotionSfx();
}

void RocketHandler::Travel(float progress) {
    Object& rocket = GetObject();
    const Vec3 position = glm::mix(travelStart, travelEnd, std::clamp(progress, 0.0f, 1.0f));
    const Vec3 step = position - rocket.Position();
    rocket.SetPosition(position);
    // A step shorter than 0.00001 gives no usable direction, so the rocket keeps its heading.
    if (SquaredLength(step) >= 1e-10f) rocket.SetRotation(LookRotation(step));
}

void RocketHandler::HandleImpact() {
    StopMotionSfx();
    const CubeHandler* cube = target ? target->Get<CubeHandler>() : nullptr;
    // Several rockets can share a target, so it may be gone or broken by now. The callback runs in
    // either case.
    const bool isValid = target && target->IsActive() && !(cube && cube->isBreak);
    if (impactVFX) GetApp().scene.Spawn(impactVFX, isValid ? target->Position() : GetObject().Position());
    if (isValid)
        StrikeTarget();
    else
        Log::Info("<color=yellow>[RocketHandler] Target invalid on impact — playing fallback VFX.</color>");

    if (onImpact) onImpact();
    GetObject().Destroy();
}

void RocketHandler::StrikeTarget() {
    CubeHandler* cube = target->Get<CubeHandler>();
    if (!cube) return target->Destroy();
    cube->Hit();
    // A frozen box would take no impulse.
    if (auto* box = target->Get<BoxPhysics>()) box->ActivateBox();
    if (Body* body = target->Get<Body>()) {
        body->SetGravity(true);
        body->AddExplosionImpulse(impactForce, GetObject().Position(), impactRadius, impactUpwardsModifier);
        body->AddImpulse(GetObject().Forward() * impactForwardForce);
    }
}

void RocketHandler::EndFlight() {
    StopMotionSfx();
    if (audioObject) GetApp().scene.Spawn(audioObject, GetObject().Position(), GetObject().Rotation());
    GetObject().Destroy();
}

void RocketHandler::StopMotionSfx() {
    // The clip is compared first so that a launch sound still playing is not cut off.
    if (audioSource && motionSfx && audioSource->clip == motionSfx) audioSource->Stop();
}

void RocketHandler::PlaySfx(const Clip& clip, bool loops) {
    if (!audioSource || !clip) return;
    audioSource->loop = loops;
    audioSource->clip = clip;
    audioSource->Play();
}

} // namespace Vantor
