/*
 * Makes media files for tests and finds out where their sound is stored. MakeClip encodes painted
 * pictures and a tone through FFmpeg, with one Track for each stream, and keeps sound and picture
 * in step as it writes. SoundPackets reads a finished clip and returns the offset and size of its
 * sound packets in the file. MakePictureless uses no encoder: it builds Matroska elements as byte
 * strings and leaves the sound itself as unwritten gaps. FFmpeg errors become exceptions through
 * Check, and smart pointers release most of the FFmpeg objects when one is thrown.
 */
#include "support/clip_maker.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace Vantor {
namespace {

// FFmpeg reports errors as negative numbers. Zero and positive results pass, since some calls
// return a stream index or another kind of success.
void Check(int result, const char* what) {
    if (result < 0) throw std::runtime_error(std::string(what) + " failed");
}

// For output contexts only. The file is closed here just when this code opened it: pb is still
// null if an error came before avio_open, and muxers without a file or with custom input and
// output are left alone.
struct FormatDeleter {
    void operator()(AVFormatContext* format) const {
        if (format->pb && !(format->oformat->flags & AVFMT_NOFILE) && !(format->flags & AVFMT_FLAG_CUSTOM_IO))
            avio_closep(&format->pb);
        avformat_free_context(format);
    }
};
using FormatPointer = std::unique_ptr<AVFormatContext, FormatDeleter>;

struct CodecDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
using CodecPointer = std::unique_ptr<AVCodecContext, CodecDeleter>;

struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePointer = std::unique_ptr<AVFrame, FrameDeleter>;

/// One encoder and the stream that it fills.
struct Track {
    // Owned here, and replaced by Reopen.
    CodecPointer codec;
    // Belongs to the format context, which frees it.
    AVStream* stream = nullptr;

    Track(AVFormatContext& format, const std::string& encoderName,
          const std::function<void(AVCodecContext&)>& set) {
        // The encoder is opened before the stream is described, because opening may fill in
        // parameters and extra data that the container's header needs. Tracks must therefore exist
        // before the header is written.
        const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName.c_str());
        if (!encoder) throw std::runtime_error("No encoder " + encoderName);
        Open(format, *encoder, set);
        stream = avformat_new_stream(&format, nullptr);
        Check(avcodec_parameters_from_context(stream->codecpar, codec.get()), "Describing the stream");
        stream->time_base = codec->time_base;
    }

    /// Drains the encoder, and goes on filling the same stream with a new one of the same kind.
    void Reopen(AVFormatContext& format, const std::function<void(AVCodecContext&)>& set) {
        // A drained encoder takes no more frames, hence the new one. The AVCodec passed on is
        // FFmpeg's static description, so it stays valid when Open frees the old context. The
        // stream keeps the description taken from the first encoder.
        Encode(format, nullptr);
        Open(format, *codec->codec, set);
    }

    /// A null frame drains the encoder.
    void Encode(AVFormatContext& format, const AVFrame* frame) {
        // One frame may yield no packet or several. Receiving turns negative when the encoder
        // wants more input or is fully drained, and that ends the loop.
        Check(avcodec_send_frame(codec.get(), frame), "Encoding");
        AVPacket* packet = av_packet_alloc();
        while (avcodec_receive_packet(codec.get(), packet) >= 0) {
            // The muxer may have changed the stream's time base when it wrote the header. With 25
            // pictures a second and a stream counting milliseconds, picture 10 goes from 10 to
            // 400.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Packets may be held back here to order the streams by time. The call takes over the
            // packet's data and leaves it blank, ready for the next receive.
            Check(av_interleaved_write_frame(&format, packet), "Writing");
        }
        av_packet_free(&packet);
    }

private:
    void Open(AVFormatContext& format, const AVCodec& encoder,
              const std::function<void(AVCodecContext&)>& set) {
        // Allocating for a given encoder also creates its private options, so the callback can set
        // them. The callback and the flags must come before avcodec_open2, which reads them.
        codec.reset(avcodec_alloc_context3(&encoder));
        set(*codec);
        if (format.oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        codec->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
        Check(avcodec_open2(codec.get(), &encoder, nullptr), "Opening the encoder");
    }
};

// Results are not checked: the names belong to different encoders, and one that lacks an option
// simply keeps its other settings.
void SetFast(AVCodecContext& codec) {
    for (const auto& [key, value] :
         {std::pair{"preset", "ultrafast"}, {"deadline", "realtime"}, {"cpu-used", "8"}})
        av_opt_set(codec.priv_data, key, value, 0);
}

// Expects packed RGB24, three bytes a pixel. Rows are reached through linesize because they may be
// padded. Values wrap at 256, so column 40 of picture 0 gets red 320 - 256 = 64, and a higher
// index shifts the red pattern and changes the blue.
void PaintPicture(AVFrame& frame, int index) {
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            std::uint8_t* pixel = frame.data[0] + y * frame.linesize[0] + x * 3;
            pixel[0] = static_cast<std::uint8_t>(x * 8 + index * 5);
            pixel[1] = static_cast<std::uint8_t>(y * 8);
            pixel[2] = static_cast<std::uint8_t>(index * 9);
        }
}

/// The weights of red and blue in the brightness of a colour standard, by FFmpeg's name of it.
std::pair<double, double> Weights(const std::string& standard) {
    // Green is not returned, as the three weights add up to 1: for bt709 it is 0.7152.
    if (standard == "bt709") return {0.2126, 0.0722};
    if (standard == "smpte170m" || standard == "bt470bg") return {0.299, 0.114};
    if (standard == "bt2020nc") return {0.2627, 0.0593};
    throw std::runtime_error("No weights for " + standard);
}

/// Fills a planar YUV picture with the recipe's colour, worked out by hand rather than by the scaler.
void PaintColour(AVFrame& frame, const ClipRecipe& recipe, const std::string& standard) {
    // The recipe must have a colour, and an unnamed standard counts as smpte170m. Pure red in
    // bt709 with limited range has a luma of 0.2126, which gives 16 + 219 * 0.2126 = 63 after
    // rounding. The blue difference comes to 102 and the red difference to 128 + 224 * 0.5 = 240.
    const auto [red, blue] = Weights(standard.empty() ? "smpte170m" : standard);
    const auto [r, g, b] = *recipe.colour;
    const double luma = (red * r + (1 - red - blue) * g + blue * b) / 255;
    // Each divisor is twice the largest possible difference, which brings both values into -0.5 to
    // 0.5.
    const double toBlue = (b / 255.0 - luma) / (2 * (1 - blue)), toRed = (r / 255.0 - luma) / (2 * (1 - red));
    const double black = recipe.isFullRange ? 0 : 16, lumaSpan = recipe.isFullRange ? 255 : 219,
                 chromaSpan = recipe.isFullRange ? 255 : 224;
    // The clamp matters at full range: a red difference of 0.5 gives 128 + 127.5, which rounds to
    // 256 and would become 0 when memset cuts it to a byte.
    const auto level = [](double value) {
        return static_cast<int>(std::clamp(std::lround(value), 0L, 255L));
    };
    const int levels[3] = {level(black + lumaSpan * luma), level(128 + chromaSpan * toBlue),
                           level(128 + chromaSpan * toRed)};

    // The fill below writes one byte per sample and takes planes 0, 1 and 2 as luma, blue and red
    // difference, so packed, deeper, RGB and alpha formats are refused.
    const AVPixFmtDescriptor* layout = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format));
    if (layout->nb_components != 3 || !(layout->flags & AV_PIX_FMT_FLAG_PLANAR) ||
        layout->comp[0].depth != 8 || (layout->flags & AV_PIX_FMT_FLAG_RGB))
        throw std::runtime_error("A steady colour needs 8-bit planar YUV");
    for (int plane = 0; plane < 3; ++plane) {
        const int shiftX = plane ? layout->log2_chroma_w : 0, shiftY = plane ? layout->log2_chroma_h : 0;
        // Subsampled planes round up, so a picture 33 wide with halved chroma has 17 chroma
        // samples in a row, and the last column is filled too.
        const int width = AV_CEIL_RSHIFT(frame.width, shiftX), height = AV_CEIL_RSHIFT(frame.height, shiftY);
        for (int y = 0; y < height; ++y)
            std::memset(frame.data[plane] + y * frame.linesize[plane], levels[plane], width);
    }
}

// Channel 0 carries 440 Hz, channel 1 carries 880 and so on, so channels can be told apart.
// Counting from firstSample keeps the wave unbroken from one frame to the next.
void WriteTone(AVFrame& frame, std::int64_t firstSample) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const bool planar = av_sample_fmt_is_planar(format);
    const int channels = frame.ch_layout.nb_channels;
    for (int i = 0; i < frame.nb_samples; ++i)
        for (int channel = 0; channel < channels; ++channel) {
            const double value = 0.3 * std::sin(2 * std::numbers::pi * 440 * (1 + channel) *
                                                (firstSample + i) / frame.sample_rate);
            // Planar formats keep each channel in its own plane, while packed ones interleave them
            // in plane 0: in stereo, sample 5 of channel 1 is at 5 * 2 + 1 = 11.
            const int at = planar ? i : i * channels + channel;
            std::uint8_t* plane = frame.extended_data[planar ? channel : 0];
            // Planar formats are mapped to their packed twins, so each case serves both.
            switch (av_get_packed_sample_fmt(format)) {
            case AV_SAMPLE_FMT_S16:
                reinterpret_cast<std::int16_t*>(plane)[at] = std::int16_t(value * 32767);
                break;
            case AV_SAMPLE_FMT_S32:
                reinterpret_cast<std::int32_t*>(plane)[at] = std::int32_t(value * 2e9);
                break;
            case AV_SAMPLE_FMT_FLT: reinterpret_cast<float*>(plane)[at] = float(value); break;
            case AV_SAMPLE_FMT_DBL: reinterpret_cast<double*>(plane)[at] = value; break;
            default: throw std::runtime_error("Unexpected sample format");
            }
        }
}

} // namespace

// The order is fixed by the muxer: create the tracks, open the file, write the header, encode,
// drain each encoder, write the trailer. The file is closed when the format pointer goes out of
// scope.
void MakeClip(const std::filesystem::path& file, const ClipRecipe& recipe) {
    AVFormatContext* made = nullptr;
    Check(avformat_alloc_output_context2(&made, nullptr, recipe.container.c_str(), file.c_str()),
          "Choosing a muxer");
    const FormatPointer format(made);

    const auto setPictures = [&](const std::string& standard) {
        // The standard is captured by value because the callback outlives the call that made it.
        // The recipe is only referred to, and lives as long as MakeClip runs.
        return [&recipe, standard](AVCodecContext& codec) {
            codec.width = recipe.width;
            codec.height = recipe.height;
            // One tick is one picture, so a picture's index serves as its timestamp. A reopened
            // encoder gets the same base, and time runs on across the change.
            codec.time_base = {1, recipe.framesPerSecond};
            codec.framerate = {recipe.framesPerSecond, 1};
            codec.gop_size = 12;
            // Without B-frames, packets leave the encoder in the order in which pictures are
            // shown.
            codec.max_b_frames = 0;
            codec.pix_fmt = codec.codec->pix_fmts ? codec.codec->pix_fmts[0] : AV_PIX_FMT_YUV420P;
            if (!standard.empty()) {
                codec.colorspace = static_cast<AVColorSpace>(av_color_space_from_name(standard.c_str()));
                if (codec.colorspace < 0) throw std::runtime_error("No colour standard " + standard);
                codec.color_range = AVCOL_RANGE_MPEG;
            }
            // Comes after the standard's block, so that full range wins over the limited range set
            // there.
            if (recipe.isFullRange) codec.color_range = AVCOL_RANGE_JPEG;
            // A steady colour is stored as good as exactly, so that what a decoder shows is all its own
            // doing.
            SetFast(codec);
            if (recipe.colour) {
                codec.qmin = 0;
                codec.qmax = 4;
                av_opt_set(codec.priv_data, "crf", "2", 0);
            }
        };
    };
    Track picture(*format, recipe.videoEncoder, setPictures(recipe.colourStandard));
    std::unique_ptr<Track> sound;
    if (!recipe.audioEncoder.empty())
        sound = std::make_unique<Track>(*format, recipe.audioEncoder, [&](AVCodecContext& codec) {
            // Takes the first format the encoder lists, and WriteTone must be able to write it.
            codec.sample_fmt = codec.codec->sample_fmts ? codec.codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
            codec.sample_rate = recipe.sampleRate;
            // One tick is one sample, so timestamps are plain sample counts.
            codec.time_base = {1, recipe.sampleRate};
            codec.bit_rate = 64000;
            if (recipe.layout.empty())
                av_channel_layout_default(&codec.ch_layout, recipe.channels);
            else
                Check(av_channel_layout_from_string(&codec.ch_layout, recipe.layout.c_str()),
                      "Reading the layout");
            // Unlike in SetFast, an option that the encoder does not know is an error here.
            for (const auto& [key, value] : recipe.audioOptions)
                Check(av_opt_set(codec.priv_data, key.c_str(), value.c_str(), 0), "Setting an option");
        });

    Check(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE), "Creating the file");
    AVDictionary* options = nullptr;
    for (const auto& [key, value] : recipe.containerOptions)
        av_dict_set(&options, key.c_str(), value.c_str(), 0);
    // Writing the header removes the options it used from the dictionary, so whatever is left was
    // not recognised. The dictionary is freed before either check can throw.
    const int written = avformat_write_header(format.get(), &options);
    const bool isUnknown = av_dict_count(options) > 0;
    av_dict_free(&options);
    Check(written, "Writing the header");
    if (isUnknown) throw std::runtime_error("The muxer does not know every option");

    const FramePointer rgb(av_frame_alloc());
    rgb->format = AV_PIX_FMT_RGB24;
    rgb->width = recipe.width;
    rgb->height = recipe.height;
    Check(av_frame_get_buffer(rgb.get(), 0), "Making a picture");
    const FramePointer frame(av_frame_alloc());
    frame->format = picture.codec->pix_fmt;
    frame->width = recipe.width;
    frame->height = recipe.height;
    // The frame carries the same colour tags as the encoder, which the scaler call does not set.
    frame->colorspace = picture.codec->colorspace;
    frame->color_range = picture.codec->color_range;
    Check(av_frame_get_buffer(frame.get(), 0), "Making a picture");
    // Both sizes are equal, so this only converts the pixel format.
    SwsContext* scaler =
        sws_getContext(recipe.width, recipe.height, AV_PIX_FMT_RGB24, recipe.width, recipe.height,
                       picture.codec->pix_fmt, SWS_POINT, nullptr, nullptr, nullptr);

    const FramePointer tone(av_frame_alloc());
    std::int64_t samplesWritten = 0;
    // Runs one step past the last picture: that step only tops up the sound and then breaks off.
    for (int index = 0; index <= recipe.frames; ++index) {
        // The sound runs up to the picture about to be shown, and at the end to the end of the last one.
        const std::int64_t soundUntil = std::int64_t(index) * recipe.sampleRate / recipe.framesPerSecond;
        // At 48000 Hz and 25 pictures a second, picture 1 needs 1920 samples. Frames of 1024 are
        // written until that is reached, giving 2048, and the surplus counts towards picture 2.
        while (sound && samplesWritten < soundUntil) {
            // A frame size of zero means that the encoder sets none, as with PCM.
            const int frameSize = sound->codec->frame_size > 0 ? sound->codec->frame_size : 1024;
            // Drops the last buffer, which the encoder may still hold, and resets the fields, so
            // all of them are set again before a new buffer is made.
            av_frame_unref(tone.get());
            tone->format = sound->codec->sample_fmt;
            tone->sample_rate = recipe.sampleRate;
            tone->nb_samples = frameSize;
            av_channel_layout_copy(&tone->ch_layout, &sound->codec->ch_layout);
            Check(av_frame_get_buffer(tone.get(), 0), "Making sound");
            WriteTone(*tone, samplesWritten);
            tone->pts = samplesWritten;
            sound->Encode(*format, tone.get());
            samplesWritten += frameSize;
        }
        if (index == recipe.frames) break;
        const bool isLater = !recipe.laterColourStandard.empty() && index >= recipe.frames / 2;
        // True for a single index, so the encoder is replaced once: with 10 pictures, before
        // number 5.
        if (isLater && index == recipe.frames / 2) {
            picture.Reopen(*format, setPictures(recipe.laterColourStandard));
            frame->colorspace = picture.codec->colorspace;
        }
        // The encoder may still refer to the previous picture's buffer. This copies it if so, and
        // painting cannot alter a picture that is waiting to be encoded.
        Check(av_frame_make_writable(frame.get()), "Making a picture");
        if (recipe.colour) {
            PaintColour(*frame, recipe, isLater ? recipe.laterColourStandard : recipe.colourStandard);
        } else {
            PaintPicture(*rgb, index);
            sws_scale(scaler, rgb->data, rgb->linesize, 0, recipe.height, frame->data, frame->linesize);
        }
        frame->pts = index;
        picture.Encode(*format, frame.get());
    }
    sws_freeContext(scaler);
    // Both encoders are drained before the trailer, as no packet may follow it.
    picture.Encode(*format, nullptr);
    if (sound) sound->Encode(*format, nullptr);
    Check(av_write_trailer(format.get()), "Finishing the file");
}

// Offsets count from the start of the file and packets come in reading order. A file without sound
// throws.
std::vector<std::pair<std::size_t, std::size_t>> SoundPackets(const std::filesystem::path& file) {
    AVFormatContext* opened = nullptr;
    Check(avformat_open_input(&opened, file.c_str(), nullptr, nullptr), "Opening the clip");
    // An opened input needs avformat_close_input, so FormatDeleter is not used here.
    const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> format(
        opened, [](AVFormatContext* format) { avformat_close_input(&format); });
    const int sound = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    Check(sound, "Finding the sound");

    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::pair<std::size_t, std::size_t>> packets;
    const std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(
        av_packet_alloc(), [](AVPacket* packet) { av_packet_free(&packet); });
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        // A negative position means that the demuxer does not know where the packet came from, and
        // such packets are skipped.
        if (packet->stream_index == sound && packet->pos >= 0) {
            // A container may count from the head of the block that holds the packet.
            const std::size_t at = bytes.find(std::string_view(reinterpret_cast<const char*>(packet->data),
                                                               static_cast<std::size_t>(packet->size)),
                                              static_cast<std::size_t>(packet->pos));
            // Happens when the container splits a packet or the demuxer changes its bytes.
            if (at == std::string::npos) throw std::runtime_error("A packet is not stored whole");
            packets.emplace_back(at, packet->size);
        }
        // The packet is reused, so its data must be released before the next read.
        av_packet_unref(packet.get());
    }
    return packets;
}

namespace {

// Matroska is a tree of elements, each an id, a size and a body.
std::string Id(std::uint32_t id) {
    // The top bits of an id already tell its length, so it is written high byte first without
    // leading zero bytes: 0xAE takes one byte, 0x1A45DFA3 four.
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        if (id >> shift) bytes += static_cast<char>(id >> shift);
    return bytes;
}
std::string Size(std::uint64_t size) {
    // The first byte, 0x01, announces an eight-byte size, leaving seven bytes for the value, high
    // byte first. A fixed width keeps this simple, and a body of 26 bytes ends in 0x1A after six
    // zeros.
    std::string bytes(1, '\x01');
    for (int shift = 48; shift >= 0; shift -= 8) bytes += static_cast<char>(size >> shift);
    return bytes;
}
// The size counts the body alone, without the id and size bytes.
std::string Element(std::uint32_t id, const std::string& body) {
    return Id(id) + Size(body.size()) + body;
}
std::string Number(std::uint32_t id, std::uint64_t value) {
    // Leading zero bytes are dropped but one byte is always kept: 48000 becomes BB 80, and 0
    // becomes a single 00.
    std::string body;
    for (int shift = 56; shift >= 0; shift -= 8)
        if (value >> shift || shift == 0) body += static_cast<char>(value >> shift);
    return Element(id, body);
}
std::string Real(std::uint32_t id, double value) {
    // The double's bits are copied to an integer so that the shifts give high byte first on any
    // machine.
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::string body;
    for (int shift = 56; shift >= 0; shift -= 8) body += static_cast<char>(bits >> shift);
    return Element(id, body);
}

} // namespace

// Track 1 is declared as video but gets no block, and all blocks belong to sound track 2. The size
// is a minimum: blocks are added whole until it is reached, so the file can be almost 16 MiB
// longer, and a size below that of the head leaves the head alone.
void MakePictureless(const std::filesystem::path& file, std::int64_t size) {
    enum : std::uint32_t {
        Header = 0x1A45DFA3,
        Version = 0x4286,
        ReadVersion = 0x42F7,
        MaxIdLength = 0x42F2,
        MaxSizeLength = 0x42F3,
        DocType = 0x4282,
        DocTypeVersion = 0x4287,
        DocTypeReadVersion = 0x4285,
        Segment = 0x18538067,
        Info = 0x1549A966,
        TimestampScale = 0x2AD7B1,
        Tracks = 0x1654AE6B,
        TrackEntry = 0xAE,
        TrackNumber = 0xD7,
        TrackUid = 0x73C5,
        TrackType = 0x83,
        CodecId = 0x86,
        Video = 0xE0,
        PixelWidth = 0xB0,
        PixelHeight = 0xBA,
        Audio = 0xE1,
        SamplingFrequency = 0xB5,
        Channels = 0x9F,
        BitDepth = 0x6264,
        Cluster = 0x1F43B675,
        Timestamp = 0xE7,
        SimpleBlock = 0xA3,
    };
    // The limits of 4 and 8 bytes agree with the longest id that Id writes and the width that Size
    // uses.
    const std::string header =
        Element(Header, Number(Version, 1) + Number(ReadVersion, 1) + Number(MaxIdLength, 4) +
                            Number(MaxSizeLength, 8) + Element(DocType, "webm") + Number(DocTypeVersion, 4) +
                            Number(DocTypeReadVersion, 2));
    const std::string picture =
        Element(TrackEntry, Number(TrackNumber, 1) + Number(TrackUid, 1) + Number(TrackType, 1) +
                                Element(CodecId, "V_VP8") +
                                Element(Video, Number(PixelWidth, 32) + Number(PixelHeight, 24)));
    // Two channels of 16 bits make 4 bytes per moment of sound, at 48 moments a millisecond. The
    // block length in milliseconds below rests on both figures.
    const std::string sound =
        Element(TrackEntry, Number(TrackNumber, 2) + Number(TrackUid, 2) + Number(TrackType, 2) +
                                Element(CodecId, "A_PCM/INT/LIT") +
                                Element(Audio, Real(SamplingFrequency, 48000) + Number(Channels, 2) +
                                                   Number(BitDepth, 16)));
    // A segment of unknown size runs to the end of the file.
    const std::string start = header + Id(Segment) + "\x01\xFF\xFF\xFF\xFF\xFF\xFF\xFF" +
                              Element(Info, Number(TimestampScale, 1'000'000)) +
                              Element(Tracks, picture + sound);

    std::ofstream out(file, std::ios::binary);
    out << start;
    // Each cluster holds one block of silence, whose bytes are never written.
    constexpr std::int64_t BlockBytes = 1 << 24, MillisecondsPerBlock = BlockBytes / 4 / 48;
    std::int64_t at = static_cast<std::int64_t>(start.size());
    for (std::int64_t block = 0; at < size; ++block) {
        // The block's head: track 2, no offset from the cluster's time, a key frame.
        const std::string blockHead = Id(SimpleBlock) + Size(4 + BlockBytes) + std::string("\x82\0\0\x80", 4);
        // A block lasts 16777216 / 4 / 48 = 87381 whole milliseconds, so block 2 starts at 174762.
        // The timestamp scale of 1,000,000 nanoseconds makes the unit a millisecond.
        const std::string timestamp =
            Number(Timestamp, static_cast<std::uint64_t>(block * MillisecondsPerBlock));
        // The cluster's size includes the silence, although those bytes are skipped.
        const std::string clusterHead = Id(Cluster) + Size(timestamp.size() + blockHead.size() + BlockBytes);
        // Seeking past the end leaves a gap that reads as zeros, which is silence in signed PCM.
        out.seekp(at);
        out << clusterHead << timestamp << blockHead;
        at +=
            static_cast<std::int64_t>(clusterHead.size() + timestamp.size() + blockHead.size()) + BlockBytes;
    }
    // Closed first, so that buffered heads are in the file before its length changes. Resizing
    // then adds the last block's silence, which no later write has extended the file to cover.
    out.close();
    std::filesystem::resize_file(file, static_cast<std::uintmax_t>(at));
}

} // namespace Vantor
