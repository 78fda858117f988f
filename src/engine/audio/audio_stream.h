#pragma once

#include "engine/scene/handle.h"

#include <cstdint>
#include <span>

namespace Vantor {

class App;
class AudioDevice;

/// Plays samples as they are queued, such as a video's. It goes on through `SetAudioPaused`, and holds
/// while the app is in the background. Without a sound device it discards them.
class AudioStream final : public Tracked {
public:
    AudioStream(App& app, int sampleRate);
    ~AudioStream();

    /// Interleaved left and right.
    void Queue(std::span<const std::int16_t> stereo);
    void SetPaused(bool isPaused);

private:
    void Refresh();

    App& _app;
    AudioDevice* _device;
    unsigned _channel;
    int _sampleRate;
    bool _isPaused = false;
};

} // namespace Vantor
