/*
 * Forwards the playback calls of a sound source to the app's shared mixer, which tracks what is
 * playing; the source itself keeps just its settings and mute flag.
 */
#include "engine/audio/audio_source.h"

#include "engine/app.h"
#include "engine/audio/mixer.h"

namespace Vantor {

void AudioSource::Play() {
    Mixer& mixer = GetApp().Shared<Mixer>();
    // Ends the earlier play of the clip but lets one-shots go on.
    mixer.Stop(*this, true);
    mixer.Play(*this, clip, 1, false);
}

void AudioSource::PlayOneShot(const Clip& sound, float volumeScale) {
    GetApp().Shared<Mixer>().Play(*this, sound, volumeScale, true);
}

void AudioSource::Stop() {
    GetApp().Shared<Mixer>().Stop(*this, false);
}

bool AudioSource::IsPlaying() const {
    return GetApp().Shared<Mixer>().IsPlaying(*this);
}

void AudioSource::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    // Makes the change heard now and not at the next frame.
    GetApp().Shared<Mixer>().Refresh();
}

float AudioSource::ClipLength() const {
    return GetApp().Shared<Mixer>().Length(clip);
}

void AudioSource::OnShow() {
    if (playOnShow) Play();
}

void SetAudioPaused(App& app, bool isPaused) {
    app.Shared<Mixer>().SetPaused(isPaused);
}

bool IsAudioPaused(App& app) {
    return app.Shared<Mixer>().IsPaused();
}

} // namespace Vantor
