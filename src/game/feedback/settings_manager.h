/*
 * Ties the three switches to the images and sprites that show them, and offers the toggles, links
 * and vibrations to the rest of the game.
 */
#pragma once

#include "engine/scene/single.h"
#include "engine/ui/graphics.h"

namespace Vantor {

class HapticManager;

/// The player's three switches, the two links, and the game's vibrations by name.
class SettingsManager final : public Single<SettingsManager> {
public:
    // On until OnCreate reads the stored values. Change them through the toggles, which also save,
    // redraw and inform the other managers.
    bool SoundOn = true, VibrationOn = true, MusicOn = true;
    // An image may stay unset; UpdateUI skips it.
    Handle<Image> soundImage, vibrationImage, musicImage;
    Sprite SoundOnIcon, SoundOffIcon, VibOnIcon, VibOffIcon, MusicOnIcon, MusicOffIcon;
    std::string androidPrivacyLink, androidRateUsLink;

    const std::string& PrivacyLink() const { return androidPrivacyLink; }
    const std::string& RateUsLink() const { return androidRateUsLink; }

    void ToggleSound();
    void ToggleVibration();
    void ToggleMusic();
    void UpdateUI();

    void Privacy() { OpenPrivacy(); }
    void OpenPrivacy() { OpenLink(PrivacyLink()); }
    void RateUS() { OpenLink(RateUsLink()); }

    void ShootVibration();
    void HitCubeVibration();
    void BreakCubeVibration();
    void FailVibration();
    void LevelCompleteVibration();
    void PlayCoinVibration();

    /// These go straight to the device, past the haptics manager's limits.
    void Vibrate();
    void Vibrate(std::int64_t milliseconds);

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(MuteSwitchedOffSources()); }

    Routine MuteSwitchedOffSources();
    void Store(const char* key, bool isOn);
    void Click();
    void OpenLink(const std::string& link);
    // Takes a method such as &HapticManager::Pop and calls it on the shared instance, or does
    // nothing if there is none.
    void Play(void (HapticManager::*pattern)());
};

} // namespace Vantor
