#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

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
/// addresses, and a track in a codec that such files do not carry counts as absent. A file that cannot be
/// opened throws `std::runtime_error`, as do a lack of memory and a stop, between one packet of the file and
/// the next.
class TrackReader {
public:
    TrackReader(const std::filesystem::path& file, AVMediaType type, const std::stop_token& stop = {});
    TrackReader(const TrackReader&) = delete;
    TrackReader& operator=(const TrackReader&) = delete;

    /// Null at the end. A packet that does not decode is left out, and a file that can be read no further,
    /// as one cut short, ends where it stops. Valid until the next call.
    const AVFrame* NextFrame(const std::stop_token& stop = {});

    /// When the frame is due, as the file claims.
    double SecondsOf(const AVFrame& frame) const;

    /// In words, the first packet that did not decode or the read that ended the track early, if any did.
    const std::optional<std::string>& FirstFault() const { return _firstFault; }

private:
    enum class Step { Reading, Decoding };

    void FeedCodec();
    void NoteFault(int result, Step step);
    void ThrowIfStopped() const;

    /// Lets FFmpeg give up in the middle of reading.
    static int IsStopped(void* reader);

    std::stop_token _stop; // first, as closing the file may still ask it
    AvPointer<AVFormatContext, avformat_close_input> _format;
    AvPointer<AVCodecContext, avcodec_free_context> _codec;
    AvPointer<AVPacket, av_packet_free> _packet{av_packet_alloc()};
    AvPointer<AVFrame, av_frame_free> _frame{av_frame_alloc()};
    const AVStream* _stream = nullptr;
    std::string _name;
    bool _isDraining = false;
    std::optional<std::string> _firstFault;
};

/// Throws the step that failed and FFmpeg's words for why, on a negative result.
void CheckAv(int result, std::string_view step);

} // namespace Vantor
