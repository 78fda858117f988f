#pragma once

#include <filesystem>
#include <memory>
#include <stop_token>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Vantor {

/// Owns an FFmpeg object whose release function takes the address of its pointer.
template <class T, void (*Release)(T**)> struct AvDeleter {
    void operator()(T* object) const { Release(&object); }
};
template <class T, void (*Release)(T**)> using AvPointer = std::unique_ptr<T, AvDeleter<T, Release>>;

/// Decodes one track of a local mp4 or webm file. The file is not trusted: it cannot name other files or
/// addresses, and a track in a codec that such files do not carry counts as absent. Every failure throws
/// `std::runtime_error`, and so does a stop, between one packet of the file and the next.
class TrackReader {
public:
    TrackReader(const std::filesystem::path& file, AVMediaType type, const std::stop_token& stop = {});
    TrackReader(const TrackReader&) = delete;
    TrackReader& operator=(const TrackReader&) = delete;

    /// Null at the end. Valid until the next call.
    const AVFrame* NextFrame(const std::stop_token& stop = {});

    /// When the frame is due, as the file claims.
    double SecondsOf(const AVFrame& frame) const;

private:
    void FeedCodec();
    void ThrowIfStopped() const;

    /// Lets FFmpeg give up in the middle of reading.
    static int IsStopped(void* reader);

    std::stop_token _stop; // first, as closing the file may still ask it
    AvPointer<AVFormatContext, avformat_close_input> _format;
    AvPointer<AVCodecContext, avcodec_free_context> _codec;
    AvPointer<AVPacket, av_packet_free> _packet{av_packet_alloc()};
    AvPointer<AVFrame, av_frame_free> _frame{av_frame_alloc()};
    const AVStream* _stream = nullptr;
};

/// Throws FFmpeg's own words for a negative result.
void CheckAv(int result);

} // namespace Vantor
