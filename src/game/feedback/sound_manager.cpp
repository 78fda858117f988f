/*
 * Plays, stops and mutes the shared audio sources, skipping those that are not set. The button
 * sounds also ask the settings manager for a matching vibration, so one call gives both.
 */
#include "game/feedback/sound_manager.h"

#include "core/log.h"
#include "game/feedback/settings_manager.h"

namespace Vantor {

void SoundManager::PlayButtonSound() {
    if (buttonAS) buttonAS->Play();
    if (auto* settings = SettingsManager::Instance(GetApp())) settings->ShootVibration();
}

void SoundManager::ErrorButtonSound() {
    if (buttonAS) buttonAS->Play();
    if (auto* settings = SettingsManager::Instance(GetApp())) settings->FailVibration();
}

void SoundManager::PlayGameBG() {
    if (!gameBGSoundAS || gameBGSoundAS->IsPlaying()) return;
    // Music that is switched off still starts, only muted, so turning the switch on later lets it
    // be heard without a restart.
    if (const auto* settings = SettingsManager::Instance(GetApp())) SetMusicMute(!settings->MusicOn);
    gameBGSoundAS->Play();
}

void SoundManager::StopGameBG() {
    if (gameBGSoundAS) gameBGSoundAS->Stop();
}

void SoundManager::SetSoundMute(bool isMuted) {
    Log::Info("Sound ????");
    for (const auto& source : {coinAddAS, buttonAS})
        if (source) source->SetMuted(isMuted);
}

void SoundManager::SetMusicMute(bool isMuted) {
    if (gameBGSoundAS) gameBGSoundAS->SetMuted(isMuted);
}

} // namespace Vantor
