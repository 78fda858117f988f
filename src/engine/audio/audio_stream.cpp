/*
 * Feeds queued samples to a device channel of its own, and sets that channel's pause state after
 * each change and each mixer refresh.
 */
#include "engine/audio/audio_stream.h"

#include "engine/app.h"
#include "engine/audio/mixer.h"

namespace Vantor {

AudioStream::AudioStream(App& app, int sampleRate)
    : _app(app), _device(app.Shared<Mixer>().Output()), _channel(_device ? _device->Open({}, false) : 0),
      _sampleRate(sampleRate) {
    app.Shared<Mixer>().onRefresh.Listen(*this, [this] { Refresh(); });
}

AudioStream::~AudioStream() {
    if (_device) _device->Close(_channel);
}

void AudioStream::Queue(std::span<const std::int16_t> stereo) {
    if (_device) _device->Queue(_channel, stereo, _sampleRate);
    // Starts the channel, which the device leaves rewound if it had run dry.
    Refresh();
}

void AudioStream::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    Refresh();
}

void AudioStream::Refresh() {
    if (_device) _device->Adjust(_channel, 1, 1, _isPaused || _app.IsPaused());
}

} // namespace Vantor
