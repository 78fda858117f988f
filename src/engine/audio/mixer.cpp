/*
 * Keeps a list of playing voices, each with its seconds left, and copies their gain, pitch and
 * pause state to a channel of the device. `Play` adds a voice, `Advance` removes the finished ones
 * and counts the rest down, and `EndVoices` closes channels on removal. Timing never asks the
 * device, so it works the same in silence.
 */
#include "engine/audio/mixer.h"

#include "engine/app.h"
#include "engine/audio/wave.h"

namespace Vantor {

Mixer::~Mixer() {
    // Channels must close before the device goes, since OpenAL refuses to delete a clip buffer
    // that a source still uses.
    EndVoices([](const Voice&) { return true; });
}

AudioDevice& Mixer::Connect(AudioDevice::Output output) {
    const std::filesystem::path folder = _app.assetDir / "sounds";
    _device = std::make_unique<AudioDevice>(output, folder);
    // Measured now, so that the first play of a sound reads no file.
    for (const auto& file : std::filesystem::directory_iterator(folder)) Length(file.path().stem().c_str());
    return *_device;
}

void Mixer::Play(const AudioSource& source, const Clip& clip, float volumeScale, bool isOneShot) {
    if (!clip || !source.GetObject().IsActive()) return;
    const bool loops = source.loop && !isOneShot;
    const float pitch = std::max(source.pitch, 0.01f);
    // A 3-second clip at pitch 2 lasts 1.5 seconds; a loop's infinity never counts down to zero.
    const float seconds = loops ? std::numeric_limits<float>::infinity() : Length(clip) / pitch;
    _voices.push_back(
        {source, _device ? _device->Open(clip.name, loops) : 0, volumeScale, pitch, seconds, isOneShot});
    Apply(_voices.back());
}

void Mixer::Stop(const AudioSource& source, bool keepOneShots) {
    EndVoices([&](const Voice& voice) {
        return voice.source.Get() == &source && !(keepOneShots && voice.isOneShot);
    });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

float Mixer::Length(const Clip& clip) {
    const auto [entry, isNew] = _lengths.try_emplace(clip.name);
    // A file that fails to load is kept as 0 seconds, so it is read and warned about once here.
    if (isNew && clip)
        entry->second = LoadWave(_app.assetDir / "sounds" / (clip.name + ".wav")).value_or(Wave{}).Seconds();
    return entry->second;
}

void Mixer::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    Refresh();
}

void Mixer::Advance() {
    // Ending comes before counting, so a voice that runs out below stays listed until the next
    // call.
    EndVoices([](const Voice& voice) { return voice.secondsLeft <= 0 || !voice.source; });
    if (!_isPaused)
        for (Voice& voice : _voices) voice.secondsLeft -= _app.clock.RealDelta();
    Refresh();
}

void Mixer::Refresh() {
    for (const Voice& voice : _voices) Apply(voice);
    onRefresh.Raise();
}

void Mixer::Apply(const Voice& voice) {
    if (!_device || !voice.source) return;
    const float gain = voice.source->IsMuted() ? 0 : voice.source->volume * voice.volumeScale;
    _device->Adjust(voice.channel, gain, voice.pitch, _isPaused || _app.IsPaused());
}

void Mixer::EndVoices(const std::function<bool(const Voice&)>& shouldEnd) {
    std::erase_if(_voices, [&](const Voice& voice) {
        if (!shouldEnd(voice)) return false;
        if (_device) _device->Close(voice.channel);
        return true;
    });
}

} // namespace Vantor
