#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantor {

/// What a test clip holds. The encoders and muxers are FFmpeg's names.
struct ClipRecipe {
    std::string container = "webm";
    std::vector<std::pair<std::string, std::string>> containerOptions;
    std::string videoEncoder = "libvpx";
    int width = 32, height = 24;
    int framesPerSecond = 24;
    int frames = 24;
    std::optional<std::array<int, 3>> colour; ///< One steady RGB colour in place of the gradient.
    /// FFmpeg's name of the matrix that `colour` is stored by, as "bt709". Untagged, and stored as BT.601,
    /// when empty.
    std::string colourStandard;
    bool isFullRange = false; ///< Tagged as such; otherwise tagged as limited only with `colourStandard`.
    /// From the middle frame on, `colour` is stored by this standard instead, by a second encoder. Only
    /// formats that tag each key frame, as VP9 does, carry the change.
    std::string laterColourStandard;
    std::string audioEncoder; ///< Silent when empty.
    int channels = 2;
    std::string layout; ///< The usual one for `channels` when empty.
    std::vector<std::pair<std::string, std::string>> audioOptions;
    int sampleRate = 48000;
};

/// Writes a clip of a moving gradient and a steady tone.
void MakeClip(const std::filesystem::path& file, const ClipRecipe& recipe);

/// Where the bytes of each packet of the file's first sound track begin, and how many there are, in the order
/// that they are read.
std::vector<std::pair<std::size_t, std::size_t>> SoundPackets(const std::filesystem::path& file);

/// Writes a webm file of at least `size` bytes that announces a picture and holds only silence. The silence
/// is left as holes, so the file takes almost no room on the disk.
void MakePictureless(const std::filesystem::path& file, std::int64_t size);

} // namespace Vantor
