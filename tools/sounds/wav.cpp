/*
 * Takes the rate and length from the first channel, then writes one sample of each channel per
 * frame. There must be at least one channel, and none may be shorter than the first.
 */
#include "sounds/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace Vantor::Sounds {

void WriteWav(const std::filesystem::path& path, std::span<const Clip> channels) {
    std::ofstream file(path, std::ios::binary);
    // Sends the low byte first, as WAV requires, whatever the machine's own order.
    const auto put = [&file](auto value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) {
            file.put(static_cast<char>((value >> (8 * byte)) & 0xff));
        }
    };
    constexpr int formatBytes = 16;
    constexpr int pcmFormat = 1;
    constexpr int bitsPerSample = 16;
    const auto rate = static_cast<std::size_t>(channels.front().rate);
    const std::size_t frames = channels.front().samples.size();
    const std::size_t frameBytes = 2 * channels.size();

    file << "RIFF";
    // Counts what follows this field: 36 more header bytes and the samples.
    put(36 + frames * frameBytes, 4);
    file << "WAVEfmt ";
    put(formatBytes, 4);
    put(pcmFormat, 2);
    put(channels.size(), 2);
    put(rate, 4);
    put(rate * frameBytes, 4);
    put(frameBytes, 2);
    put(bitsPerSample, 2);
    file << "data";
    put(frames * frameBytes, 4);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const Clip& channel : channels) {
            // Without the clamp a sample of 1.2 would become 39320 and wrap to a negative number.
            put(std::lround(32767 * std::clamp(channel.samples[frame], -1.0, 1.0)), 2);
        }
    }
    // Closing flushes the buffer, so the check below also sees a failed last write.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace Vantor::Sounds
