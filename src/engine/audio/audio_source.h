#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Vantor {

/// A sound by its name (`assets/sounds/NAME.wav`). Empty for none.
struct Clip {
    Clip() = default;
    Clip(const char* soundName) : name(soundName) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Clip&) const = default;

    std::string name;
};

/// Plays sounds without position. They stop when its object is hidden or destroyed. It keeps time the
/// same with or without a sound device.
class AudioSource final : public Component {
public:
    explicit AudioSource(Clip sound = {}) : clip(std::move(sound)) {}

    Clip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnShow = false;

    /// Starts `clip` from its beginning.
    void Play();

    /// Plays over whatever else this source is playing.
    void PlayOneShot(const Clip& sound, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

    void SetMuted(bool isMuted);
    bool IsMuted() const { return _isMuted; }

    /// The length of `clip` in seconds.
    float ClipLength() const;

private:
    void OnShow() override;
    void OnHide() override { Stop(); }

    bool _isMuted = false;
};

/// Holds every source where it is, or lets them go on.
void SetAudioPaused(App& app, bool isPaused);
bool IsAudioPaused(App& app);

} // namespace Vantor
