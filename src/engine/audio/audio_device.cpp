/*
 * Plays sound through OpenAL, to the speakers or into memory through a loopback device. The
 * constructor opens a device, makes its context current and turns each readable file of the sound
 * folder into a buffer that channels share. A channel is an OpenAL source: `Open` creates it
 * without starting it, `Adjust` starts, pauses and tunes it, `Queue` feeds a stream, and `Close`
 * frees it. Clip buffers last as long as the device, while a queued buffer goes once played.
 */
#include "engine/audio/audio_device.h"

#include "core/log.h"
#include "engine/app.h"
#include "engine/audio/mixer.h"
#include "engine/audio/wave.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace Vantor {
namespace {

ALuint MakeBuffer(std::span<const std::int16_t> samples, int channels, int rate) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL takes the size in bytes and copies the samples, so the span need not outlive the
    // call.
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), rate);
    return buffer;
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// The system's sound libraries complain at length about a missing card; our one warning says enough.
ALCdevice* OpenSpeakersQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

} // namespace

void OpenAudioDevice(App& app) {
    try {
        app.Shared<Mixer>().Connect(AudioDevice::Output::Speakers);
    } catch (const std::runtime_error&) {
        Log::Warning("[Audio] No sound device; playing without sound.");
    }
}

AudioDevice::AudioDevice(Output output, const std::filesystem::path& soundFolder)
    : _device(output == Output::Speakers ? OpenSpeakersQuietly() : alcLoopbackOpenDeviceSOFT(nullptr),
              &alcCloseDevice),
      _context(nullptr, &alcDestroyContext) {
    constexpr ALCint speakers[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    constexpr ALCint recording[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,           ALC_FREQUENCY,   RecordingRate,
                                    ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    if (_device)
        _context.reset(alcCreateContext(_device.get(), output == Output::Speakers ? speakers : recording));
    // A missing device leaves the context null, so both failures end here. Every `al` call below
    // acts on the current context.
    if (!_context || !alcMakeContextCurrent(_context.get())) throw std::runtime_error("no sound device");

    for (const auto& file : std::filesystem::directory_iterator(soundFolder))
        if (const auto wave = LoadWave(file.path()))
            _clips[file.path().stem()] = MakeBuffer(wave->samples, wave->channels, wave->rate);
}

AudioDevice::~AudioDevice() {
    // Deleting needs the context still current; after that it is released, ahead of being
    // destroyed. Members go in reverse order, so the context goes before its device.
    for (const auto& [name, buffer] : _clips) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

AudioDevice::Channel AudioDevice::Open(const std::string& clipName, bool loops) {
    const auto clip = _clips.find(clipName);
    if (!clipName.empty() && clip == _clips.end()) return 0;
    Channel channel = 0;
    // On failure `channel` keeps its zero, which the other calls ignore.
    alGenSources(1, &channel);
    if (channel && clip != _clips.end()) {
        alSourcei(channel, AL_BUFFER, static_cast<ALint>(clip->second));
        alSourcei(channel, AL_LOOPING, loops);
    }
    return channel;
}

void AudioDevice::Adjust(Channel channel, float gain, float pitch, bool isPaused) {
    if (!channel) return;
    alSourcef(channel, AL_GAIN, gain);
    alSourcef(channel, AL_PITCH, pitch);
    const ALint state = Query(channel, AL_SOURCE_STATE);
    if (isPaused && state == AL_PLAYING) alSourcePause(channel);
    // A stopped source is left alone, so a clip that has ended does not start over at the next
    // refresh.
    if (!isPaused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel);
}

void AudioDevice::Queue(Channel channel, std::span<const std::int16_t> stereo, int rate) {
    if (!channel) return;
    // This comes before the rewind, which would turn played buffers back into pending ones and
    // play them again.
    ReleasePlayedBuffers(channel);
    // A stream that ran dry has stopped; rewound, it starts again at the next adjustment.
    if (Query(channel, AL_SOURCE_STATE) == AL_STOPPED) alSourceRewind(channel);
    const ALuint buffer = MakeBuffer(stereo, 2, rate);
    alSourceQueueBuffers(channel, 1, &buffer);
}

void AudioDevice::Close(Channel channel) {
    if (!channel) return;
    alSourceStop(channel);
    // Stopping marks the whole queue as played, so all of it is freed here. A clip's source is of
    // static type and is skipped, as its buffer is shared.
    if (Query(channel, AL_SOURCE_TYPE) == AL_STREAMING) ReleasePlayedBuffers(channel);
    alDeleteSources(1, &channel);
}

std::vector<float> AudioDevice::Record(int frames) {
    // Two floats a frame: 441 frames, a hundredth of a second at `RecordingRate`, give 882 values.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(_device.get(), samples.data(), frames);
    return samples;
}

void AudioDevice::ReleasePlayedBuffers(Channel channel) {
    for (ALint played = Query(channel, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(channel, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

} // namespace Vantor
