#pragma once

#include "engine/render/sprite.h"

#include <filesystem>
#include <optional>
#include <stop_token>

namespace Vantor {

struct VideoFrame {
    double time; ///< Seconds from the start of the video.
    Picture picture;
};

/// A stretch of a video, ready to be played.
struct VideoPiece {
    std::vector<VideoFrame> frames;
    std::vector<std::int16_t> samples; ///< Stereo, interleaved, at `VideoDecoder::SampleRate`.
    std::optional<double> endTime;     ///< Set in the last piece.
};

/// Turns an mp4 or webm file into pictures and sound. It blocks, so it belongs on a worker thread. A packet
/// that does not decode is left out, and a file cut short ends where it stops. A file that gives no picture,
/// or one that cannot be converted, throws `std::runtime_error`, saying what failed and why.
class VideoDecoder {
public:
    static constexpr int SampleRate = 44100;

    /// Frames keep their shape, and shrink as far as they must to fit the given size.
    VideoDecoder(std::filesystem::path file, int maxWidth, int maxHeight);
    ~VideoDecoder();

    /// Everything not yet given, up to that time and a little past it. A stop ends it within a packet of the
    /// file, either with what it has or by throwing.
    VideoPiece DecodeUntil(double time, const std::stop_token& stop = {});

private:
    class Pictures;
    class Sound;

    std::filesystem::path _file;
    int _maxWidth, _maxHeight;

    // Each track reads the file by itself, so it does not matter how coarsely they are interleaved.
    std::unique_ptr<Pictures> _pictures;
    std::unique_ptr<Sound> _sound;
};

} // namespace Vantor
