/*
 * Keeps the player's sound, vibration and music switches, stores them in the prefs and passes
 * changes on to the sound and haptics managers. OnCreate loads the switches, and the first frame
 * starts a routine that mutes what is switched off. A toggle flips its flag and calls Store, which
 * saves it, redraws the icons and plays the click. The named vibrations go through Play to the
 * haptics manager, while the two Vibrate methods reach the device directly.
 */
#include "game/feedback/settings_manager.h"

#include "game/feedback/haptic_manager.h"
#include "game/feedback/sound_manager.h"
#include "services/device.h"

namespace Vantor {
namespace {

constexpr const char* SoundKey = "Sound";
constexpr const char* MusicKey = "MUsic"; // spelled as in players' saves

} // namespace

void SettingsManager::OnCreate() {
    if (!Register()) return;
    // A missing key counts as on, and a stored value other than 1 counts as off.
    const auto load = [this](const char* key) { return GetApp().prefs.GetInt(key, 1) == 1; };
    SoundOn = load(SoundKey);
    VibrationOn = load(HapticManager::VibrationKey);
    MusicOn = load(MusicKey);
    if (auto* haptics = HapticManager::Instance(GetApp())) haptics->VibrationOn = VibrationOn;
    UpdateUI();
}

Routine SettingsManager::MuteSwitchedOffSources() {
    // The sound manager may register after this object, and there is nothing to mute until it
    // does.
    co_await Until([this] { return SoundManager::Instance(GetApp()) != nullptr; });
    SoundManager& sound = *SoundManager::Instance(GetApp());
    if (!SoundOn) sound.SetSoundMute(true);
    if (!MusicOn) sound.SetMusicMute(true);
}

void SettingsManager::ToggleSound() {
    SoundOn = !SoundOn;
    // The mute comes before Store because Store ends with a click: switching sound off is then
    // silent, and switching it on is heard.
    if (auto* sound = SoundManager::Instance(GetApp())) sound->SetSoundMute(!SoundOn);
    Store(SoundKey, SoundOn);
}

void SettingsManager::ToggleVibration() {
    VibrationOn = !VibrationOn;
    // The haptics manager needs the new value before Store, since the click also vibrates through
    // it and should follow the new setting.
    if (auto* haptics = HapticManager::Instance(GetApp())) haptics->VibrationOn = VibrationOn;
    Store(HapticManager::VibrationKey, VibrationOn);
}

void SettingsManager::ToggleMusic() {
    MusicOn = !MusicOn;
    Store(MusicKey, MusicOn);
    if (auto* sound = SoundManager::Instance(GetApp())) sound->SetMusicMute(!MusicOn);
}

void SettingsManager::UpdateUI() {
    if (soundImage) soundImage->sprite = SoundOn ? SoundOnIcon : SoundOffIcon;
    if (vibrationImage) vibrationImage->sprite = VibrationOn ? VibOnIcon : VibOffIcon;
    if (musicImage) musicImage->sprite = MusicOn ? MusicOnIcon : MusicOffIcon;
}

void SettingsManager::ShootVibration() {
    Play(&HapticManager::Pop);
}
void SettingsManager::HitCubeVibration() {
    Play(&HapticManager::Tick);
}
void SettingsManager::BreakCubeVibration() {
    Play(&HapticManager::Impact);
}
void SettingsManager::FailVibration() {
    Play(&HapticManager::Fail);
}
void SettingsManager::LevelCompleteVibration() {
    Play(&HapticManager::Success);
}
void SettingsManager::PlayCoinVibration() {
    Play(&HapticManager::TrailVibrate);
}

void SettingsManager::Vibrate() {
    if (VibrationOn) GetApp().Service<Device>().Vibrate();
}

void SettingsManager::Vibrate(std::int64_t milliseconds) {
    if (!VibrationOn) return;
    try {
        VibratorOf(*CurrentActivity(GetApp()))->Call("vibrate", {milliseconds});
    } catch (const std::exception&) {
        // No vibration service, or one that refuses: the button still does its work, and quietly.
    }
}

void SettingsManager::Store(const char* key, bool isOn) {
    GetApp().prefs.SetInt(key, isOn ? 1 : 0);
    GetApp().prefs.Save();
    UpdateUI();
    Click();
}

void SettingsManager::Click() {
    if (auto* sound = SoundManager::Instance(GetApp())) sound->PlayButtonSound();
}

void SettingsManager::OpenLink(const std::string& link) {
    Click();
    GetApp().Service<Device>().OpenUrl(link);
}

void SettingsManager::Play(void (HapticManager::*pattern)()) {
    if (auto* haptics = HapticManager::Instance(GetApp())) (haptics->*pattern)();
}

} // namespace Vantor
