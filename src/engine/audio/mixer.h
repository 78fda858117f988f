#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/event.h"

namespace Vantor {

/// Keeps track of what is playing by the app's own clock, and mirrors it on the device if there is one.
class Mixer {
public:
    explicit Mixer(App& app) : _app(app) {}
    ~Mixer();

    /// Throws `std::runtime_error` when there is no such device.
    AudioDevice& Connect(AudioDevice::Output output);

    /// Null while the game is silent.
    AudioDevice* Output() const { return _device.get(); }

    void Play(const AudioSource& source, const Clip& clip, float volumeScale, bool isOneShot);
    void Stop(const AudioSource& source, bool keepOneShots);
    bool IsPlaying(const AudioSource& source) const;
    float Length(const Clip& clip);

    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }

    /// Once a frame: ends the voices that have played out.
    void Advance();

    /// Applies volumes, mutes and pauses to the device.
    void Refresh();

    /// Raised by `Refresh`, so that streams can do the same.
    Event<> onRefresh;

private:
    struct Voice {
        Handle<const AudioSource> source;
        AudioDevice::Channel channel;
        float volumeScale;
        float pitch;
        float secondsLeft;
        bool isOneShot;
    };

    void Apply(const Voice& voice);
    void EndVoices(const std::function<bool(const Voice&)>& shouldEnd);

    App& _app;
    std::unique_ptr<AudioDevice> _device;
    std::vector<Voice> _voices;
    std::map<std::string, float> _lengths;
    bool _isPaused = false;
};

} // namespace Vantor
