/*
 * Sends vibrations to the Android vibrator or, elsewhere, to the device's plain vibration, and
 * limits how often they happen. Named patterns go through TryVibrate, which asks Admit first and
 * then gives PlayEffect two argument lists, one for the effect class and one for the legacy call.
 * OnFrame refills the bucket that Admit drains. OnCreate has to run before them, since it fills
 * the bucket and looks up the vibrator.
 */
#include "game/feedback/haptic_manager.h"

#include "core/log.h"
#include "services/device.h"

namespace Vantor {
namespace {

constexpr int NoRepeat = -1;
constexpr int OneShotAmplitude = 160;

} // namespace

std::shared_ptr<AndroidObject> CurrentActivity(App& app) {
    const auto activityClass = app.Service<AndroidBridge>().FindClass(AndroidBridge::ActivityClass);
    return std::get<std::shared_ptr<AndroidObject>>(activityClass->Field("currentActivity"));
}

std::shared_ptr<AndroidObject> VibratorOf(AndroidObject& activity) {
    return std::get<std::shared_ptr<AndroidObject>>(
        activity.Call("getSystemService", {std::string("vibrator")}));
}

void HapticManager::OnCreate() {
    if (!Register()) return;
    GetObject().KeepAcrossScenes();
    VibrationOn = GetApp().prefs.GetInt(VibrationKey, 1) == 1;
    _tokenBucket = static_cast<float>(burstSize);
    _isAndroid = GetApp().Service<Device>().IsAndroid();
    // A failure leaves _vibrator empty, which both callers of PlayEffect test first.
    try {
        _currentActivity = CurrentActivity(GetApp());
        _vibrator = VibratorOf(*_currentActivity);
    } catch (const std::exception& failure) {
        Log::Warning("HapticManager: {}", failure.what());
    }
}

void HapticManager::OnFrame() {
    const auto capacity = static_cast<float>(burstSize);
    if (_tokenBucket < capacity)
        _tokenBucket = std::min(_tokenBucket + refillRatePerSecond * GetApp().clock.RealDelta(), capacity);
}

void HapticManager::TrailPulse(int movingParticleCount) {
    if (movingParticleCount < 5) return TrailVibrate();
    // Ten particles give 20 ms at amplitude 60, as 4 * 10 is below the floor; thirty give 25 ms at
    // 120. The cap of 1000 keeps the products from overflowing.
    const int count = std::min(movingParticleCount, 1000);
    TryVibrate(Priority::Low, {0, std::clamp(2 * count, 12, 25)}, {0, std::clamp(4 * count, 60, 140)});
}

void HapticManager::Vibrate() {
    if (Admit(Priority::Medium)) GetApp().Service<Device>().Vibrate();
}

void HapticManager::Vibrate(std::int64_t milliseconds) {
    if (!VibrationOn) return;
    if (_isAndroid && _vibrator)
        PlayEffect("createOneShot", {milliseconds, OneShotAmplitude}, {milliseconds});
    else
        GetApp().Service<Device>().Vibrate();
}

bool HapticManager::Admit(Priority priority) {
    if (!VibrationOn) return false;
    const double now = GetApp().clock.RealTime() * 1000;
    if (priority == Priority::Critical) {
        // A critical pulse skips the cooldown and spends no token, yet it still sets the time
        // below, so lesser pulses wait after it.
        _tokenBucket = std::max(_tokenBucket, 1.0f);
    } else {
        // At the default refill of 8 a second, an empty bucket takes 125 ms to allow another
        // pulse, far longer than the 35 ms cooldown.
        if (now - _lastVibrationTime < cooldownMs || _tokenBucket < 1) return false;
        _tokenBucket -= 1;
    }
    _lastVibrationTime = now;
    return true;
}

void HapticManager::TryVibrate(Priority priority, const std::vector<std::int64_t>& timings,
                               const std::vector<int>& amplitudes) {
    if (!Admit(priority)) return;
    if (!_isAndroid)
        GetApp().Service<Device>().Vibrate();
    else if (_vibrator)
        PlayEffect("createWaveform", {timings, amplitudes, NoRepeat}, {timings, NoRepeat});
}

// Needs a non-null _vibrator. The legacy arguments carry no amplitudes, so on that path a pattern
// keeps its rhythm but loses its strengths.
void HapticManager::PlayEffect(const char* factory, const AndroidArguments& effect,
                               const AndroidArguments& legacy) {
    try {
        const auto effects = GetApp().Service<AndroidBridge>().FindClass("android.os.VibrationEffect");
        _vibrator->Call("vibrate", {effects->Call(factory, effect)});
        return;
    } catch (const std::exception&) {
        // Older phones have no effects; try the legacy call below.
    }
    try {
        _vibrator->Call("vibrate", legacy);
    } catch (const std::exception&) {
        // A phone may refuse to vibrate at all. That must not cut short the button or shot that asked.
    }
}

} // namespace Vantor
