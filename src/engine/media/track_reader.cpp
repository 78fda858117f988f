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

} // namespace

void CheckAv(int result) {
    if (result >= 0) return;
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, text, sizeof text);
    throw std::runtime_error(text);
}

TrackReader::TrackReader(const std::filesystem::path& file, AVMediaType type, const std::stop_token& stop)
    : _stop(stop) {
    static std::once_flag silenced;
    std::call_once(silenced, [] { av_log_set_level(AV_LOG_QUIET); });

    // Opening a pipe or a device could wait for ever.
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("No such file");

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
    CheckAv(opened);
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

    _codec.reset(avcodec_alloc_context3(decoder));
    CheckAv(avcodec_parameters_to_context(_codec.get(), _stream->codecpar));
    _codec->max_pixels = MaxPictureSide * MaxPictureSide;
    _codec->pkt_timebase = _stream->time_base;
    AVDictionary* codecOptions = nullptr;
    av_dict_set(&codecOptions, "codec_whitelist", AllowedDecoders().c_str(), 0);
    const int ready = avcodec_open2(_codec.get(), decoder, &codecOptions);
    av_dict_free(&codecOptions);
    CheckAv(ready);
}

const AVFrame* TrackReader::NextFrame(const std::stop_token& stop) {
    _stop = stop;
    while (_codec) {
        ThrowIfStopped();
        const int result = avcodec_receive_frame(_codec.get(), _frame.get());
        if (result == AVERROR_EOF) break;
        if (result != AVERROR(EAGAIN)) {
            CheckAv(result);
            return _frame.get();
        }
        FeedCodec();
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
    const int result = av_read_frame(_format.get(), _packet.get());
    if (result == AVERROR_EOF) return CheckAv(avcodec_send_packet(_codec.get(), nullptr));
    CheckAv(result);
    if (_packet->stream_index == _stream->index) CheckAv(avcodec_send_packet(_codec.get(), _packet.get()));
}

} // namespace Vantor
