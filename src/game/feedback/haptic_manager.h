#pragma once

#include "engine/scene/single.h"
#include "services/android_bridge.h"

namespace Vantor {

/// Every vibration goes through here. A cooldown and a token bucket keep the phone from buzzing.
class HapticManager final : public Single<HapticManager> {
public:
    enum class Priority { Low, Medium, High, Critical };

    static constexpr const char* VibrationKey = "Vibration";

    bool VibrationOn = true;
    int burstSize = 4;
    float refillRatePerSecond = 8;
    float cooldownMs = 35;

    void TrailVibrate() { TryVibrate(Priority::Low, {0, 10}, {0, 55}); }
    void Tick() { TryVibrate(Priority::Low, {0, 15}, {0, 90}); }
    void Pop() { TryVibrate(Priority::Medium, {0, 20}, {0, 140}); }
    void DoubleTick() { TryVibrate(Priority::Medium, {0, 15, 20, 15}, {0, 100, 0, 100}); }
    void Impact() { TryVibrate(Priority::High, {0, 30}, {0, 180}); }
    void Punch() { TryVibrate(Priority::High, {0, 35, 15, 20}, {0, 220, 0, 120}); }
    void Success() { TryVibrate(Priority::Critical, {0, 12, 25, 12, 25, 25}, {0, 100, 0, 100, 0, 200}); }
    void Fail() { TryVibrate(Priority::Critical, {0, 50}, {0, 120}); }

    /// A pulse that grows with the number of particles in motion.
    void TrailPulse(int movingParticleCount);

    void ShootVibration() { Pop(); }
    void HitCubeVibration() { Tick(); }
    void BreakCubeVibration() { Impact(); }
    void LevelCompleteVibration() { Success(); }
    void FailVibration() { Fail(); }

    /// The device's plain vibration, at medium priority.
    void Vibrate();

    /// One vibration of that length, outside the rate limits.
    void Vibrate(std::int64_t milliseconds);

private:
    void OnCreate() override;
    void OnFrame() override;

    bool Admit(Priority priority);

    /// Milliseconds, off and on by turns, each with an amplitude from 0 to 255.
    void TryVibrate(Priority priority, const std::vector<std::int64_t>& timings,
                    const std::vector<int>& amplitudes);
    void PlayEffect(const char* factory, const AndroidArguments& effect, const AndroidArguments& legacy);

    std::shared_ptr<AndroidObject> _vibrator;
    std::shared_ptr<AndroidObject> _currentActivity;
    bool _isAndroid = false;
    float _tokenBucket = 0;
    double _lastVibrationTime = -999; // milliseconds of real time
};

/// The running Android activity, and its vibration service. They throw when it cannot be reached.
std::shared_ptr<AndroidObject> CurrentActivity(App& app);
std::shared_ptr<AndroidObject> VibratorOf(AndroidObject& activity);

} // namespace Vantor
