#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/single.h"

namespace Vantor {

/// The three shared sources. Only these follow the player's sound and music switches.
class SoundManager final : public Single<SoundManager> {
public:
    Handle<AudioSource> coinAddAS, buttonAS, gameBGSoundAS;

    /// The click, with the vibration for a press or for a refusal.
    void PlayButtonSound();
    void ErrorButtonSound();

    /// Starts the music unless it is already playing.
    void PlayGameBG();
    void StopGameBG();

    void SetSoundMute(bool isMuted);
    void SetMusicMute(bool isMuted);

private:
    void OnCreate() override { Register(); }
};

} // namespace Vantor
