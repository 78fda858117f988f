#include "engine/media/track_reader.h"

#include "engine/media/image_decoder.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Vantor {
namespace {

// What mp4 and webm creatives carry. Every other decoder is more code that a file could reach.
constexpr AVCodecID AllowedCodecs[] = {AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_VP8,
                                       AV_CODEC_ID_VP9,  AV_CODEC_ID_AV1,  AV_CODEC_ID_AAC,
                                       AV_CODEC_ID_MP3,  AV_CODEC_ID_OPUS, AV_CODEC_ID_VORBIS};

bool IsAllowed(AVCodecID codec) {
    return std::ranges::find(AllowedCodecs, codec) != std::end(AllowedCodecs);
}

/// The names of every decoder of the allowed codecs, as FFmpeg's whitelists take them. Never destroyed, since
/// a worker that is still opening a file when the process ends may yet read it.
const std::string& AllowedDecoders() {
    static const std::string& names = *new std::string([] {
        std::string list;
        void* at = nullptr;
        while (const AVCodec* codec = av_codec_iterate(&at))
            if (av_codec_is_decoder(codec) && IsAllowed(codec->id))
                list += (list.empty() ? "" : ",") + std::string(codec->name);
        return list;
    }());
    return names;
}

/// FFmpeg's own words for a negative result, or its number where FFmpeg has none.
std::string AvWords(int result) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (av_strerror(result, text, sizeof text) < 0) return "unknown error " + std::to_string(result);
    return text;
}

} // namespace

void CheckAv(int result, std::string_view step) {
    if (result < 0) throw std::runtime_error(std::string(step) + ": " + AvWords(result));
}

TrackReader::TrackReader(const std::filesystem::path& file, AVMediaType type, const std::stop_token& stop)
    : _stop(stop), _name(file.string()) {
    static std::once_flag silenced;
    std::call_once(silenced, [] { av_log_set_level(AV_LOG_QUIET); });

    // Opening a pipe or a device could wait for ever.
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error("Could not read " + _name + ": not a file");

    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mp4,webm", 0);
    av_dict_set(&options, "codec_whitelist", AllowedDecoders().c_str(), 0);
    // A header can be as long as the file, so the reading that it takes can be stopped too.
    AVFormatContext* format = avformat_alloc_context();
    if (!format) throw std::bad_alloc();
    format->interrupt_callback = {.callback = &TrackReader::IsStopped, .opaque = this};
    const int opened = avformat_open_input(&format, ("file:" + file.string()).c_str(), nullptr, &options);
    av_dict_free(&options);
    CheckAv(opened, "Could not read " + _name);
    _format.reset(format);

    // Both containers describe their tracks in the header, so nothing is decoded before the size limit is
    // set.
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        AVStream* stream = format->streams[i];
        const bool isCoverArt = stream->disposition & AV_DISPOSITION_ATTACHED_PIC;
        if (!_stream && stream->codecpar->codec_type == type && !isCoverArt &&
            IsAllowed(stream->codecpar->codec_id))
            _stream = stream;
        else
            stream->discard = AVDISCARD_ALL;
    }
    const AVCodec* decoder = _stream ? avcodec_find_decoder(_stream->codecpar->codec_id) : nullptr;
    if (!decoder) return;

    const std::string starting =
        std::string("Could not start decoding the ") + av_get_media_type_string(type) + " of " + _name;
    _codec.reset(avcodec_alloc_context3(decoder));
    if (!_codec) throw std::bad_alloc();
    CheckAv(avcodec_parameters_to_context(_codec.get(), _stream->codecpar), starting);
    _codec->max_pixels = MaxPictureSide * MaxPictureSide;
    _codec->pkt_timebase = _stream->time_base;
    AVDictionary* codecOptions = nullptr;
    av_dict_set(&codecOptions, "codec_whitelist", AllowedDecoders().c_str(), 0);
    const int ready = avcodec_open2(_codec.get(), decoder, &codecOptions);
    av_dict_free(&codecOptions);
    CheckAv(ready, starting);
}

const AVFrame* TrackReader::NextFrame(const std::stop_token& stop) {
    _stop = stop;
    while (_codec) {
        ThrowIfStopped();
        const int result = avcodec_receive_frame(_codec.get(), _frame.get());
        if (result >= 0) return _frame.get();
        if (result == AVERROR_EOF) break;
        if (result != AVERROR(EAGAIN)) {
            NoteFault(result, Step::Decoding);
        } else if (_isDraining) {
            break;
        } else {
            FeedCodec();
        }
    }
    // A stopped read may look like the end of the file.
    ThrowIfStopped();
    return nullptr;
}

double TrackReader::SecondsOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE || _stream->time_base.den <= 0) return 0;
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(_stream->time_base);
}

void TrackReader::ThrowIfStopped() const {
    if (_stop.stop_requested()) throw std::runtime_error("Stopped");
}

int TrackReader::IsStopped(void* reader) {
    return static_cast<const TrackReader*>(reader)->_stop.stop_requested();
}

void TrackReader::FeedCodec() {
    av_packet_unref(_packet.get());
    const int read = av_read_frame(_format.get(), _packet.get());
    if (read < 0) {
        if (read != AVERROR_EOF) NoteFault(read, Step::Reading);
        // However the reading ended, the decoder gives up the frames that it still holds.
        _isDraining = true;
        return NoteFault(avcodec_send_packet(_codec.get(), nullptr), Step::Decoding);
    }
    if (_packet->stream_index == _stream->index)
        NoteFault(avcodec_send_packet(_codec.get(), _packet.get()), Step::Decoding);
}

void TrackReader::NoteFault(int result, Step step) {
    if (result >= 0) return;
    const std::string fault =
        step == Step::Reading ? "Could not read " + _name
                              : std::string("Could not decode the ") +
                                    av_get_media_type_string(_stream->codecpar->codec_type) + " of " + _name;
    // Memory does not come back by skipping a packet.
    if (result == AVERROR(ENOMEM)) CheckAv(result, fault);
    if (!_firstFault) _firstFault = fault + ": " + AvWords(result);
}

} // namespace Vantor
