#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Vantor {

/// Interleaved 16-bit samples.
struct Wave {
    int channels = 1;
    int rate = 44'100;
    std::vector<std::int16_t> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * rate); }
};

/// Warns and gives nothing for a file that is not 16-bit mono or stereo WAV.
std::optional<Wave> LoadWave(const std::filesystem::path& path);

} // namespace Vantor
