/*
 * Wraps the sound and haptics managers in plain functions, so the game flow can ask for a cue
 * without checking that a manager exists.
 */
#include "game/flow/cues.h"

#include "game/feedback/haptic_manager.h"
#include "game/feedback/sound_manager.h"

namespace Vantor {

void PlayClick(App& app) {
    if (auto* sound = SoundManager::Instance(app)) sound->PlayButtonSound();
}

// Plays the source directly, because PlayButtonSound would add the vibration.
void PlayClickWithoutVibration(App& app) {
    if (auto* sound = SoundManager::Instance(app); sound && sound->buttonAS) sound->buttonAS->Play();
}

void PlayRefusal(App& app) {
    if (auto* sound = SoundManager::Instance(app)) sound->ErrorButtonSound();
}

void PlayCoinSound(App& app) {
    if (auto* sound = SoundManager::Instance(app); sound && sound->coinAddAS) sound->coinAddAS->Play();
}

void StartMusic(App& app) {
    if (auto* sound = SoundManager::Instance(app)) sound->PlayGameBG();
}

void StopMusic(App& app) {
    if (auto* sound = SoundManager::Instance(app)) sound->StopGameBG();
}

void VibrateForWin(App& app) {
    if (auto* haptics = HapticManager::Instance(app)) haptics->Success();
}

// The fail pattern has critical priority, so a recent pulse cannot hold it back, though the
// player's vibration switch still can.
void VibrateForLoss(App& app) {
    if (auto* haptics = HapticManager::Instance(app)) haptics->FailVibration();
}

} // namespace Vantor
