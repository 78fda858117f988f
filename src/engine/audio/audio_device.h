#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace Vantor {

class App;

/// Sends the app's sound to the speakers. Without a sound device it warns once, and the game is silent.
void OpenAudioDevice(App& app);

/// The OpenAL output, with every clip loaded ahead of play. A process has at most one at a time.
class AudioDevice {
public:
    enum class Output { Speakers, Recording };
    using Channel = unsigned;

    static constexpr int RecordingRate = 44'100;

    /// Throws `std::runtime_error` when there is no such device.
    AudioDevice(Output output, const std::filesystem::path& soundFolder);
    ~AudioDevice();

    /// A channel that plays a clip, or that waits for `Queue` when there is no name. Zero, which the other
    /// calls ignore, when the clip is unknown or every channel is busy.
    Channel Open(const std::string& clipName, bool loops);
    void Adjust(Channel channel, float gain, float pitch, bool isPaused);
    void Queue(Channel channel, std::span<const std::int16_t> stereo, int rate);
    void Close(Channel channel);

    /// For `Output::Recording`: mixes that many more stereo frames, with no limiter.
    std::vector<float> Record(int frames);

private:
    void ReleasePlayedBuffers(Channel channel);

    std::unique_ptr<ALCdevice_struct, char (*)(ALCdevice_struct*)> _device;
    std::unique_ptr<ALCcontext_struct, void (*)(ALCcontext_struct*)> _context;
    std::map<std::string, unsigned> _clips;
};

} // namespace Vantor
