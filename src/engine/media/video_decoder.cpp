#include "engine/media/video_decoder.h"

#include "engine/media/track_reader.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <utility>

namespace Vantor {

class VideoDecoder::Pictures {
public:
    Pictures(const std::filesystem::path& file, int maxWidth, int maxHeight, const std::stop_token& stop)
        : _track(file, AVMEDIA_TYPE_VIDEO, stop), _name(file.string()), _maxWidth(maxWidth),
          _maxHeight(maxHeight) {}

    ~Pictures() { sws_freeContext(_scaler); }

    void DecodeUntil(double time, VideoPiece& piece, const std::stop_token& stop) {
        while (_time <= time && !stop.stop_requested()) {
            const AVFrame* frame = _track.NextFrame(stop);
            if (!frame) {
                if (!_lastStamp)
                    throw std::runtime_error(_track.FirstFault().value_or(_name + " holds no video"));
                piece.endTime = _time + _gap;
                return;
            }
            const double stamp = _track.SecondsOf(*frame);
            if (_lastStamp) {
                _gap = std::clamp(stamp - *_lastStamp, ShortestGap, LongestGap);
                _time += _gap;
            }
            _lastStamp = stamp;

            // Frames closer than a screen shows them are left out, so that a piece has a bounded size.
            if (_lastKept && _time - *_lastKept < ShortestKeptGap - Tolerance) continue;
            _lastKept = _time;
            piece.frames.push_back({_time, Convert(*frame)});
        }
    }

private:
    // Whatever its time stamps say, a video moves forward.
    static constexpr double ShortestGap = 1.0 / 1000;
    static constexpr double LongestGap = 60;
    static constexpr double ShortestKeptGap = 1.0 / 125;
    static constexpr double Tolerance = 1e-6;

    /// The scaler writes whole vectors, which may run past the last pixel.
    static constexpr std::size_t ScalerSlack = 64;

    /// What the scaler is set up for. Any frame may differ from the one before it.
    struct Conversion {
        int width, height, format;
        int outWidth, outHeight;
        AVColorSpace standard;
        AVColorRange range;
        bool operator==(const Conversion&) const = default;
    };

    Picture Convert(const AVFrame& frame) {
        const double scale = std::min({1.0, 1.0 * _maxWidth / frame.width, 1.0 * _maxHeight / frame.height});
        Picture picture{.width = std::max(1, static_cast<int>(frame.width * scale)),
                        .height = std::max(1, static_cast<int>(frame.height * scale))};
        SetUpScaler({frame.width, frame.height, frame.format, picture.width, picture.height, frame.colorspace,
                     frame.color_range});

        const int strides[4] = {picture.width * 4};
        const auto size = static_cast<std::size_t>(strides[0] * picture.height);
        picture.pixels.resize(size + ScalerSlack);
        std::uint8_t* const planes[4] = {picture.pixels.data()};
        CheckAv(sws_scale(_scaler, frame.data, frame.linesize, 0, frame.height, planes, strides),
                "Could not scale a picture of " + _name);
        picture.pixels.resize(size);
        return picture;
    }

    void SetUpScaler(const Conversion& conversion) {
        if (_scaler && conversion == _conversion) return;
        sws_freeContext(std::exchange(_scaler, nullptr));
        _scaler = sws_getContext(conversion.width, conversion.height, AVPixelFormat(conversion.format),
                                 conversion.outWidth, conversion.outHeight, AV_PIX_FMT_RGBA,
                                 SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
        if (!_scaler) throw std::runtime_error("Could not scale the pictures of " + _name);
        _conversion = conversion;

        // Each frame is read by its own standard and range. Where it names no standard, BT.601 stands, and
        // where it names no range, the one that its pixel format implies. An RGB picture ignores both.
        int *fromTable, *toTable;
        int fromFull, toFull, brightness, contrast, saturation;
        if (sws_getColorspaceDetails(_scaler, &fromTable, &fromFull, &toTable, &toFull, &brightness,
                                     &contrast, &saturation) < 0)
            return;
        const bool isNamed =
            conversion.standard != AVCOL_SPC_UNSPECIFIED && conversion.standard != AVCOL_SPC_RGB;
        if (conversion.range != AVCOL_RANGE_UNSPECIFIED) fromFull = conversion.range == AVCOL_RANGE_JPEG;
        // RGBA is always full range. A scaler that refuses the details keeps its own choice.
        sws_setColorspaceDetails(_scaler, sws_getCoefficients(isNamed ? conversion.standard : SWS_CS_DEFAULT),
                                 fromFull, toTable, 1, brightness, contrast, saturation);
    }

    TrackReader _track;
    std::string _name;
    int _maxWidth, _maxHeight;
    SwsContext* _scaler = nullptr;
    Conversion _conversion{};
    std::optional<double> _lastStamp;
    std::optional<double> _lastKept;
    double _time = 0;
    double _gap = 0;
};

class VideoDecoder::Sound {
public:
    Sound(const std::filesystem::path& file, const std::stop_token& stop)
        : _track(file, AVMEDIA_TYPE_AUDIO, stop) {}

    void DecodeUntil(double time, VideoPiece& piece, const std::stop_token& stop) {
        while (_time <= time && !stop.stop_requested()) {
            const AVFrame* frame = _track.NextFrame(stop);
            if (!frame) return;

            av_frame_unref(_converted.get());
            av_channel_layout_default(&_converted->ch_layout, 2);
            _converted->format = AV_SAMPLE_FMT_S16;
            _converted->sample_rate = SampleRate;
            const AVFrame& input = Named(*frame);
            int converted = swr_convert_frame(_resampler.get(), _converted.get(), &input);
            if (converted == AVERROR_INPUT_CHANGED) {
                // Set up again for the frames from here on.
                swr_close(_resampler.get());
                converted = swr_convert_frame(_resampler.get(), _converted.get(), &input);
            }
            CheckAv(converted, "Could not resample the sound");

            const auto* samples = reinterpret_cast<const std::int16_t*>(_converted->data[0]);
            piece.samples.insert(piece.samples.end(), samples, samples + 2 * _converted->nb_samples);
            _time += 1.0 * _converted->nb_samples / SampleRate;
        }
    }

private:
    /// A decoder may only count its channels. They are then taken to be in the usual places, as the
    /// resampler would take them anyway; naming them keeps it from seeing a change in every frame.
    const AVFrame& Named(const AVFrame& frame) {
        if (frame.ch_layout.order != AV_CHANNEL_ORDER_UNSPEC) return frame;
        av_frame_unref(_named.get());
        CheckAv(av_frame_ref(_named.get(), &frame), "Could not name the channels of the sound");
        av_channel_layout_uninit(&_named->ch_layout);
        av_channel_layout_default(&_named->ch_layout, frame.ch_layout.nb_channels);
        return *_named;
    }

    TrackReader _track;
    AvPointer<SwrContext, swr_free> _resampler{swr_alloc()};
    AvPointer<AVFrame, av_frame_free> _named{av_frame_alloc()};
    AvPointer<AVFrame, av_frame_free> _converted{av_frame_alloc()};
    double _time = 0;
};

VideoDecoder::VideoDecoder(std::filesystem::path file, int maxWidth, int maxHeight)
    : _file(std::move(file)), _maxWidth(maxWidth), _maxHeight(maxHeight) {}

VideoDecoder::~VideoDecoder() = default;

VideoPiece VideoDecoder::DecodeUntil(double time, const std::stop_token& stop) {
    if (!_pictures) _pictures = std::make_unique<Pictures>(_file, _maxWidth, _maxHeight, stop);
    if (!_sound) _sound = std::make_unique<Sound>(_file, stop);

    VideoPiece piece;
    _pictures->DecodeUntil(time, piece, stop);
    _sound->DecodeUntil(piece.endTime.value_or(time), piece, stop);
    return piece;
}

} // namespace Vantor
