/*
 * Decodes pictures and clips, most of them written on the spot from recipes, and compares pixels,
 * frame counts, times and sound with what went in. The image tests call DecodeImage directly,
 * which gives nothing for input it refuses. The VideoDecoder tests ask for more seconds than a
 * clip holds, so one call returns the whole of it. The VideoPlayer tests go through an app: a
 * player prepares a file, starts itself when ready and writes frames into a shared picture whose
 * revision tells how many were shown.
 */
#include "engine/media/image_decoder.h"
#include "engine/media/video_player.h"
#include "support/clip_maker.h"
#include "support/example_campaign.h"
#include "support/image_files.h"
#include "support/test_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace Vantor {
namespace {

using namespace std::chrono_literals;

TEST(ImageDecoder, ReadsPngAndJpegAsRgba) {
    const Picture icon = DecodeImage(ExampleBytes("icon.png")).value();
    // Four bytes a pixel, in the order red, green, blue, alpha, so index 3 is the alpha of the top
    // left pixel.
    EXPECT_EQ(icon.pixels.size(), 128u * 128 * 4);
    EXPECT_EQ(icon.pixels[3], 0) << "the corner is clear";

    const Picture banner = DecodeImage(ExampleBytes("banner.jpg")).value();
    EXPECT_EQ(banner.width, 640);
    EXPECT_EQ(banner.height, 100);
    const int sun[] = {0xFF, 0xC9, 0x33, 0xFF};
    // JPEG loses detail, so the first pixel is compared within 8 rather than exactly.
    for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(banner.pixels[channel], sun[channel], 8);
}

using Rgba = std::array<int, 4>;

Rgba PixelAt(const Picture& picture, int x, int y) {
    // Rows follow each other without padding: in a picture 640 wide, pixel (2, 1) starts at (640 +
    // 2) * 4 = 2568. Nothing checks the range, so callers must stay inside the picture.
    const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2], picture.pixels[at + 3]};
}

TEST(ImageDecoder, ReadsEveryKindOfPng) {
    // These are the colour type numbers of the PNG format.
    constexpr int Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, RgbAlpha = 6;
    const struct {
        const char* name;
        // The values run: width, height, colour type, bits per sample, interlaced, samples,
        // palette, transparency. Small samples stretch to the full range, so 5 of 15 becomes 0x55,
        // and 16-bit ones keep their high byte, so 0x1234 becomes 0x12. For grey and RGB the
        // transparency names the one clear colour in the file's own depth; for a palette it lists
        // alphas from the first entry on, and entries past its end are opaque.
        PngRecipe file;
        std::vector<Rgba> expected;
    } cases[] = {
        {"grey, 1 bit", {2, 1, Grey, 1, false, {0, 1}}, {{0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"grey, 4 bits, one clear",
         {3, 1, Grey, 4, false, {5, 15, 0}, {}, {5}},
         {{0x55, 0x55, 0x55, 0}, {255, 255, 255, 255}, {0, 0, 0, 255}}},
        {"grey, 8 bits, one clear",
         {2, 1, Grey, 8, false, {0x80, 0x81}, {}, {0x81}},
         {{0x80, 0x80, 0x80, 255}, {0x81, 0x81, 0x81, 0}}},
        {"grey, 16 bits, one clear",
         {2, 1, Grey, 16, false, {0x1234, 0xFFFF}, {}, {0xFFFF}},
         {{0x12, 0x12, 0x12, 255}, {255, 255, 255, 0}}},
        {"grey and alpha, 16 bits",
         {1, 1, GreyAlpha, 16, false, {0x4000, 0x80FF}},
         {{0x40, 0x40, 0x40, 0x80}}},
        {"palette, 2 bits, half clear",
         {2, 1, Palette, 2, false, {0, 1}, {255, 0, 0, 0, 0, 255}, {0x80}},
         {{255, 0, 0, 0x80}, {0, 0, 255, 255}}},
        {"RGB, 16 bits, one clear",
         {2, 1, Rgb, 16, false, {0xFF00, 0, 0x1000, 0x2000, 0x3000, 0x4000}, {}, {0x2000, 0x3000, 0x4000}},
         {{255, 0, 0x10, 255}, {0x20, 0x30, 0x40, 0}}},
        {"RGBA, interlaced",
         {3, 3, RgbAlpha, 8, true, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}},
         {{1, 2, 3, 4},
          {5, 6, 7, 8},
          {9, 10, 11, 12},
          {13, 14, 15, 16},
          {17, 18, 19, 20},
          {21, 22, 23, 24},
          {25, 26, 27, 28},
          {29, 30, 31, 32},
          {33, 34, 35, 36}}},
    };
    for (const auto& [name, file, expected] : cases) {
        const auto picture = DecodeImage(WritePng(file));
        ASSERT_TRUE(picture) << name;
        // The sizes must agree before the loop below, since PixelAt would read outside a smaller
        // picture.
        ASSERT_EQ(std::pair(picture->width, picture->height), std::pair(file.width, file.height)) << name;
        for (int at = 0; at < file.width * file.height; ++at)
            EXPECT_EQ(PixelAt(*picture, at % file.width, at / file.width), expected[at])
                << name << ", pixel " << at;
    }
}

// The text comes to 200 * 7,999,000 bytes, about 1.6 GB, and the zeros to 4 GiB. Both files hold a
// valid pixel, so they must be decoded quickly, not refused.
TEST(ImageDecoder, UnpacksOnlyThePixelsOfAPng) {
    // Each file of one pixel unpacks to gigabytes; read, they held the frame for seconds.
    const struct {
        const char* name;
        PngRecipe file;
    } cases[] = {
        // Each chunk unpacks to as much as the library allows one.
        {"text chunks", {.width = 1, .height = 1, .samples = {7}, .textChunks = 200, .textBytes = 7'999'000}},
        {"zeros after the last row",
         {.width = 1, .height = 1, .samples = {7}, .zeroMebibytesAfterRows = 4096}},
    };
    for (const auto& [name, file] : cases) {
        const std::string bytes = WritePng(file);
        // This clock counts processor time, so a busy machine does not fail the limit of one
        // second.
        const std::clock_t start = std::clock();
        const auto picture = DecodeImage(bytes);
        EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC) << name;
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(PixelAt(*picture, 0, 0), (Rgba{7, 7, 7, 255})) << name;
    }
}

/// Squares of 16 pixels side by side, one for each colour.
JpegRecipe Squares(JpegColours colours, const std::vector<std::vector<std::uint8_t>>& squares,
                   bool progressive) {
    JpegRecipe recipe{
        .width = 16 * static_cast<int>(squares.size()), .colours = colours, .progressive = progressive};
    // Samples go row by row with the channels of a pixel together, and x / 16 picks the square:
    // columns 0 to 15 take the first colour, 16 to 31 the second.
    for (int y = 0; y < recipe.height; ++y)
        for (int x = 0; x < recipe.width; ++x)
            recipe.samples.insert(recipe.samples.end(), squares[x / 16].begin(), squares[x / 16].end());
    return recipe;
}

TEST(ImageDecoder, ReadsJpegsOfEveryColourSpace) {
    // Ink as stored: 255 is none. The third square is 40% cyan, 20% yellow and 20% black.
    const std::vector<std::vector<std::uint8_t>> ink = {
        {255, 0, 0, 255}, {255, 255, 255, 127}, {153, 255, 204, 204}};
    // Each colour is its ink share times the black share. For the third square, red is 255 * 0.6 *
    // 0.8 = 122, green 255 * 1 * 0.8 = 204 and blue 255 * 0.8 * 0.8 = 163.
    const std::vector<Rgba> inkColours = {{255, 0, 0, 255}, {127, 127, 127, 255}, {122, 204, 163, 255}};
    const struct {
        const char* name;
        JpegRecipe file;
        std::vector<Rgba> expected;
    } cases[] = {
        {"grey", Squares(JpegColours::Grey, {{0}, {200}}, false), {{0, 0, 0, 255}, {200, 200, 200, 255}}},
        {"RGB, progressive",
         Squares(JpegColours::Rgb, {{250, 10, 10}, {10, 250, 10}}, true),
         {{250, 10, 10, 255}, {10, 250, 10, 255}}},
        {"CMYK", Squares(JpegColours::Cmyk, ink, false), inkColours},
        {"CMYK, progressive", Squares(JpegColours::Cmyk, ink, true), inkColours},
        {"YCCK", Squares(JpegColours::Ycck, ink, false), inkColours},
    };
    for (const auto& [name, file, expected] : cases) {
        const auto picture = DecodeImage(WriteJpeg(file));
        ASSERT_TRUE(picture) << name;
        for (std::size_t square = 0; square < expected.size(); ++square) {
            // The middle of a square is read, because compression can blend colours near the
            // edges.
            const Rgba pixel = PixelAt(*picture, 16 * static_cast<int>(square) + 8, 8);
            for (int channel = 0; channel < 4; ++channel)
                EXPECT_NEAR(pixel[channel], expected[square][channel], 3) << name << ", square " << square;
        }
    }
}

TEST(ImageDecoder, RefusesProgressiveJpegsWithFarMoreScansThanAnEncoderWrites) {
    // Each repeat of a scan that ends every block at once is a few bytes, and costs a pass over every block.
    JpegRecipe recipe = Squares(JpegColours::Grey, {{90}}, true);
    // A larger picture than Squares makes, so that a pass has more blocks to visit; the samples
    // must be refilled to match.
    recipe.width = recipe.height = 256;
    recipe.samples.assign(256 * 256, 90);
    const std::string file = WriteJpeg(recipe);
    // The scans the file already has. Repeating the last one MaxJpegScans - 6 times lands exactly
    // on the limit, which still passes, and one more is refused.
    constexpr int GreyScans = 6;

    EXPECT_TRUE(DecodeImage(RepeatLastScan(file, MaxJpegScans - GreyScans)));
    EXPECT_FALSE(DecodeImage(RepeatLastScan(file, MaxJpegScans - GreyScans + 1)));
    EXPECT_FALSE(DecodeImage(RepeatLastScan(file, 5000)));
}

TEST(ImageDecoder, RefusesWhatIsNotASaneImage) {
    const std::string png = ExampleBytes("icon.png");
    std::string hugeJpeg = ExampleBytes("banner.jpg");
    // In the frame header the marker, length and precision take 5 bytes, then come height and
    // width with 2 each. Both become 32767, which as RGBA would need about 4.3 GB, while the file
    // itself stays small.
    hugeJpeg.replace(hugeJpeg.find("\xFF\xC0") + 5, 4, "\x7F\xFF\x7F\xFF");
    const std::string cases[] = {"",
                                 "<svg width='9' height='9'/>",
                                 "\xFF\xD8\xFF",
                                 png.substr(0, 20),
                                 png.substr(0, png.size() / 2),
                                 hugeJpeg,
                                 WriteJpeg({.colours = JpegColours::Grey,
                                            .samples = std::vector<std::uint8_t>(16 * 16, 90),
                                            .arithmetic = true})};
    for (const std::string& bytes : cases) EXPECT_FALSE(DecodeImage(bytes)) << bytes.size();

    // Cut off before its pixels, a file can send a decoder looking for them without end.
    for (std::size_t size = 0; size < 100; ++size) EXPECT_FALSE(DecodeImage(png.substr(0, size))) << size;
}

TEST(VideoDecoder, GivesEveryFrameAndTheSoundOfBothFormats) {
    for (const char* name : {"trailer.mp4", "rectangle.webm"}) {
        // The pictures come out 90 wide, so the 1000 does not stretch them. Both clips last 6
        // seconds at 24 frames a second, and the samples are stereo, hence the division by 2. A
        // peak above 1000 shows that the sound is not silence.
        const VideoPiece all = VideoDecoder(ExampleMedia(name), 90, 1000).DecodeUntil(100);
        ASSERT_EQ(all.frames.size(), 6u * 24) << name;
        EXPECT_EQ(all.frames.back().picture.width, 90);
        EXPECT_NE(all.frames.front().picture.pixels, all.frames[30].picture.pixels);
        EXPECT_NEAR(all.endTime.value(), 6, 0.05);
        EXPECT_NEAR(all.samples.size() / 2.0 / VideoDecoder::SampleRate, 6, 0.1);
        EXPECT_GT(std::ranges::max(all.samples), 1000);
    }
}

TEST(VideoDecoder, KeepsTheTimeAndSoundOfAnyRateAndChannels) {
    // With this family, Opus channels carry no speaker positions, so the decoder has to mix them
    // without a known layout.
    const std::vector<std::pair<std::string, std::string>> unnamed = {{"mapping_family", "255"}};
    const struct {
        const char* name;
        ClipRecipe recipe;
        bool isHeard;
    } cases[] = {
        {"250 frames a second", {.framesPerSecond = 250, .frames = 250, .audioEncoder = "libopus"}, true},
        {"800 frames a second", {.framesPerSecond = 800, .frames = 400, .audioEncoder = "libopus"}, true},
        {"six unnamed channels", {.audioEncoder = "libopus", .channels = 6, .audioOptions = unnamed}, true},
        {"two unnamed channels", {.audioEncoder = "libopus", .audioOptions = unnamed}, true},
        {"sound in a codec of neither format", {.container = "matroska", .audioEncoder = "pcm_s16le"}, false},
    };
    TempDir folder;
    for (const auto& [name, recipe, isHeard] : cases) {
        MakeClip(folder.Path() / "clip.webm", recipe);
        const VideoPiece all = VideoDecoder(folder.Path() / "clip.webm", 32, 32).DecodeUntil(100);
        const double seconds = 1.0 * recipe.frames / recipe.framesPerSecond;
        EXPECT_NEAR(all.endTime.value(), seconds, 0.01) << name;
        // Frames beyond 60 a second may be dropped: 400 frames at 800 a second last half a second
        // and must give at least 30. The end time has to stay right all the same.
        EXPECT_GE(all.frames.size(), std::min(recipe.framesPerSecond, 60) * seconds) << name;
        EXPECT_NEAR(all.samples.size() / 2.0 / VideoDecoder::SampleRate, isHeard ? seconds : 0, 0.05) << name;
    }
}

// Whatever the tags say, the decoded pixel must match the colour that went into the clip.
TEST(VideoDecoder, ShowsEachFrameByItsOwnColourStandardAndRange) {
    // Pure red sets the standards furthest apart; the other colour is clipped by none of them.
    const std::array<int, 3> colours[] = {{255, 0, 0}, {40, 160, 200}};
    const struct {
        const char* name;
        ClipRecipe recipe;
    } cases[] = {
        {"BT.709, limited", {.container = "mp4", .videoEncoder = "libx264", .colourStandard = "bt709"}},
        {"BT.709, full range",
         {.videoEncoder = "libvpx-vp9", .colourStandard = "bt709", .isFullRange = true}},
        {"BT.601, limited", {.videoEncoder = "libvpx-vp9", .colourStandard = "smpte170m"}},
        {"BT.601, then BT.709",
         {.videoEncoder = "libvpx-vp9", .colourStandard = "smpte170m", .laterColourStandard = "bt709"}},
        {"untagged", {.container = "mp4", .videoEncoder = "libx264"}},
        {"untagged standard, full range",
         {.container = "mp4", .videoEncoder = "libx264", .isFullRange = true}},
    };
    TempDir folder;
    for (const auto& [name, recipe] : cases)
        for (const auto& colour : colours) {
            ClipRecipe clip = recipe;
            clip.colour = colour;
            const auto file = folder.Path() / ("clip." + clip.container);
            MakeClip(file, clip);
            const VideoPiece all = VideoDecoder(file, 32, 32).DecodeUntil(100);
            ASSERT_EQ(all.frames.size(), 24u) << name;
            // The first and last frames are both read because one clip changes its standard on the
            // way.
            for (const VideoFrame* frame : {&all.frames.front(), &all.frames.back()}) {
                const Rgba pixel = PixelAt(frame->picture, 16, 12);
                for (int channel = 0; channel < 3; ++channel)
                    EXPECT_NEAR(pixel[channel], colour[channel], 3)
                        << name << ", " << colour[0] << " " << colour[1] << " " << colour[2] << " at "
                        << frame->time << " s";
                EXPECT_EQ(pixel[3], 255) << name;
            }
        }
}

TEST(VideoDecoder, PlaysPastADamagedPacketAndToTheEndOfAFileCutShort) {
    // Four seconds of pictures and sound. A file that is cut short still opens if its index comes first.
    const ClipRecipe aac{.container = "mp4", .videoEncoder = "libx264", .frames = 96, .audioEncoder = "aac"};
    ClipRecipe streamable = aac;
    // Moves the index to the front of the mp4 file, where cutting off the second half leaves it
    // whole.
    streamable.containerOptions = {{"movflags", "+faststart"}};
    const ClipRecipe vorbis{.frames = 96, .audioEncoder = "libvorbis"};
    const struct {
        const char* name;
        ClipRecipe recipe;
        bool isCutInHalf;
        // Damaged sound must not cost a single picture, while half a file gives roughly half of
        // the 96, with room for how the bytes are spread.
        std::size_t fewestFrames, mostFrames;
    } cases[] = {
        {"mp4, a sound packet overwritten", aac, false, 96, 96},
        {"webm, a sound packet overwritten", vorbis, false, 96, 96},
        {"mp4, cut in half", streamable, true, 30, 60},
    };
    TempDir folder;
    for (const auto& [name, recipe, isCutInHalf, fewestFrames, mostFrames] : cases) {
        const auto whole = folder.Path() / ("whole." + recipe.container);
        const auto harmed = folder.Path() / ("harmed." + recipe.container);
        MakeClip(whole, recipe);
        std::string bytes = ReadFile(whole).value();
        if (isCutInHalf) {
            bytes.resize(bytes.size() / 2);
        } else {
            const auto packets = SoundPackets(whole);
            const auto [at, size] = packets[packets.size() / 2];
            // The replacement is as long as the packet, so the positions of the data after it
            // still hold.
            bytes.replace(at, size, std::string(size, '\xFF'));
        }
        WriteFile(harmed, bytes);

        try {
            const VideoPiece all = VideoDecoder(harmed, 32, 32).DecodeUntil(100);
            EXPECT_GE(all.frames.size(), fewestFrames) << name;
            EXPECT_LE(all.frames.size(), mostFrames) << name;
            // The end follows the pictures that were decoded, so 48 frames would end at 2 seconds.
            // The sound must be as long, so a lost packet may not shorten it noticeably.
            EXPECT_NEAR(all.endTime.value(), all.frames.size() / 24.0, 0.05) << name;
            EXPECT_NEAR(all.samples.size() / 2.0 / VideoDecoder::SampleRate, all.endTime.value(), 0.1)
                << name;
        } catch (const std::runtime_error& failure) {
            ADD_FAILURE() << name << ": " << failure.what();
        }
    }
}

TEST(VideoDecoder, GivesUpReadingAtOnceWhenStopped) {
    // Read to its end, which takes seconds, this file gives no frame.
    TempDir folder;
    // 4 GiB, widened first because the shift would overflow an int.
    MakePictureless(folder.Path() / "pictureless.webm", std::int64_t{4} << 30);
    VideoDecoder decoder(folder.Path() / "pictureless.webm", 32, 32);
    std::stop_source stop;
    std::thread worker([&] {
        // An exception that left the thread's function would end the whole test program. Stopping
        // may throw or return; what counts here is how soon.
        try {
            decoder.DecodeUntil(1, stop.get_token());
        } catch (const std::runtime_error&) {
        }
    });
    // Gives the worker time to be in the middle of reading when the stop comes.
    std::this_thread::sleep_for(200ms);
    const auto stopped = std::chrono::steady_clock::now();
    stop.request_stop();
    worker.join();
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, 250ms);
}

struct VideoPlayerTest : testing::Test {
    VideoPlayer& Play(const std::filesystem::path& file) {
        VideoPlayer& player = app.Add<VideoPlayer>();
        // The handlers are attached before Prepare, so no result can be missed. The counters
        // belong to the fixture and add up over the players of one test.
        player.onPrepared.Listen(player, [&player] { player.Play(); });
        player.onEnded.Listen(player, [this] { ++ends; });
        player.onError.Listen(player, [this](const std::string& text) {
            ++errors;
            error = text;
        });
        player.Prepare(file.string(), picture);
        return player;
    }

    TestApp app;
    std::shared_ptr<Picture> picture = MakeVideoTarget(180, 320);
    int ends = 0, errors = 0;
    std::string error;
};

TEST_F(VideoPlayerTest, KeepsRealTimeThroughAStoppedGameAndAPause) {
    // Game time stands still, yet the video must go on: 2 seconds played, 10 paused, then the
    // remaining 4 of its 6. The revision of 144 shows that each frame was written once.
    app->clock.timeScale = 0;
    VideoPlayer& player = Play(ExampleMedia("trailer.mp4"));
    app.Run(2);
    player.Pause();
    app.Run(10);
    EXPECT_NEAR(player.Time(), 2, 0.05);
    player.Play();
    EXPECT_NEAR(RunUntil(app, [&] { return ends > 0; }), 4, 0.1);
    EXPECT_EQ(picture->revision, 6 * 24);
}

TEST_F(VideoPlayerTest, OnATrueClockAWorkerDecodesAndMayBeStoppedMidway) {
    // Without a simulated start the app runs on the true clock; the option takes effect with the
    // restart.
    app.options.app.simulatedStart.reset();
    app.Restart();
    VideoPlayer& player = Play(ExampleMedia("rectangle.webm"));
    // Waiting for an error as well keeps a failed video from looping here for good.
    while (ends + errors == 0) {
        std::this_thread::yield();
        app.Frames();
    }
    EXPECT_EQ(picture->revision, 6 * 24);

    // Plays again after the end, then destroys the player straight away, which must not be
    // reported as an error.
    player.Play();
    player.GetObject().DestroyNow();
    app.Frames();
    EXPECT_EQ(errors, 0);
}

TEST_F(VideoPlayerTest, StopsAtOnceWhateverTheFile) {
    app.options.app.simulatedStart.reset();
    app.Restart();
    // A promotion closed soon after it opened, on a file that takes seconds to read and gives no frame.
    MakePictureless(app.folder.Path() / "pictureless.webm", std::int64_t{4} << 30);
    VideoPlayer& player = Play(app.folder.Path() / "pictureless.webm");
    std::this_thread::sleep_for(200ms);
    app.Frames();
    const auto stopping = std::chrono::steady_clock::now();
    // Stop has to return at once even though the file has yielded no frame yet, so it may not wait
    // for the reading to finish.
    player.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 100ms);
    EXPECT_EQ(errors, 0);
}

TEST_F(VideoPlayerTest, ABadFileIsOneError) {
    const std::string video = ExampleBytes("trailer.mp4");
    WriteFile(app.folder.Path() / "real.mp4", video);
    // The last two are text playlists that name real.mp4. That file exists beside them, so a
    // player that followed playlists would play it instead of failing.
    const std::string cases[] = {"", ExampleBytes("poster.jpg"), video.substr(0, 600),
                                 "ffconcat version 1.0\nfile real.mp4\n",
                                 "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6,\nreal.mp4\n#EXT-X-ENDLIST\n"};
    const std::string bad = (app.folder.Path() / "bad.mp4").string();
    for (const std::string& bytes : cases) {
        WriteFile(bad, bytes);
        Play(bad);
        app.Run(1);
        // Reads the count and sets it back to 0, so each file is judged alone.
        EXPECT_EQ(std::exchange(errors, 0), 1) << bytes.size();
        // The step that failed, then FFmpeg's words for why.
        EXPECT_THAT(error, testing::StartsWith("Could not read " + bad + ": ")) << bytes.size();
    }

    // Matroska carries any codec, but only those of mp4 and webm files are decoded.
    const std::string other = (app.folder.Path() / "other.webm").string();
    for (const char* encoder : {"ffv1", "mpeg2video", "png"}) {
        MakeClip(other, {.container = "matroska", .videoEncoder = encoder});
        Play(other);
        app.Run(1);
        EXPECT_EQ(std::exchange(errors, 0), 1) << encoder;
        EXPECT_EQ(error, other + " holds no video") << encoder;
    }

    // What the first half of a file holds is played, and it ends as a whole file does.
    WriteFile(app.folder.Path() / "half.mp4", video.substr(0, video.size() / 2));
    Play(app.folder.Path() / "half.mp4");
    app.Run(7);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(errors, 0) << error;
    // Half the bytes must give more than 2 of the 6 seconds.
    EXPECT_GT(picture->revision, 2 * 24);
}

} // namespace
} // namespace Vantor
