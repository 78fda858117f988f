#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace Vantor {

/// Flies one rocket: up, round, and at its target, which it knocks out.
class RocketHandler final : public Component {
public:
    float riseHeight = 2;
    float riseDuration = 0.25f;
    float travelDuration = 0.5f;
    Ease riseEase = Ease::OutQuad;
    Ease travelEase = Ease::InOutQuad;

    Template impactVFX;
    Template audioObject;
    Handle<AudioSource> audioSource;
    Clip launchSfx, motionSfx;
    bool loopMotionSfx = true;

    float impactForce = 8;
    float impactForwardForce = 10;
    float impactRadius = 1.5f;
    float impactUpwardsModifier = 0.5f;

    /// The rocket aims once, at the top of its rise, and does not follow a target that moves.
    void Launch(Handle<Object> newTarget, std::function<void()> callback = {});
    void HandleImpact();

    void PlayLaunchSfx() { PlaySfx(launchSfx, false); }
    void PlayMotionSfx() { PlaySfx(motionSfx, loopMotionSfx); }
    void StopMotionSfx();

private:
    void OnCreate() override;

    void TakeAim();
    void Travel(float progress);
    void StrikeTarget();
    void EndFlight();
    void PlaySfx(const Clip& clip, bool loops);

    Handle<Object> target;
    std::function<void()> onImpact;
    Vec3 travelStart{0}, travelEnd{0};
};

} // namespace Vantor
