#include "engine/media/image_decoder.h"
#include "engine/media/video_player.h"
#include "support/clip_maker.h"
#include "support/example_campaign.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Vantor {
namespace {

using namespace std::chrono_literals;

TEST(ImageDecoder, ReadsPngAndJpegAsRgba) {
    const Picture icon = DecodeImage(ExampleBytes("icon.png")).value();
    EXPECT_EQ(icon.pixels.size(), 128u * 128 * 4);
    EXPECT_EQ(icon.pixels[3], 0) << "the corner is clear";

    const Picture banner = DecodeImage(ExampleBytes("banner.jpg")).value();
    EXPECT_EQ(banner.width, 640);
    EXPECT_EQ(banner.height, 100);
    const int sun[] = {0xFF, 0xC9, 0x33, 0xFF};
    for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(banner.pixels[channel], sun[channel], 8);
}

TEST(ImageDecoder, RefusesWhatIsNotASaneImage) {
    const std::string png = ExampleBytes("icon.png");
    std::string hugeJpeg = ExampleBytes("banner.jpg");
    hugeJpeg.replace(hugeJpeg.find("\xFF\xC0") + 5, 4, "\x7F\xFF\x7F\xFF");
    const std::string cases[] = {"",
                                 "<svg width='9' height='9'/>",
                                 "\xFF\xD8\xFF",
                                 png.substr(0, 20),
                                 png.substr(0, png.size() / 2),
                                 hugeJpeg};
    for (const std::string& bytes : cases) EXPECT_FALSE(DecodeImage(bytes)) << bytes.size();

    // Cut off before its pixels, a file can send a decoder looking for them without end.
    for (std::size_t size = 0; size < 100; ++size) EXPECT_FALSE(DecodeImage(png.substr(0, size))) << size;
}

TEST(VideoDecoder, GivesEveryFrameAndTheSoundOfBothFormats) {
    for (const char* name : {"trailer.mp4", "rectangle.webm"}) {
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
        EXPECT_GE(all.frames.size(), std::min(recipe.framesPerSecond, 60) * seconds) << name;
        EXPECT_NEAR(all.samples.size() / 2.0 / VideoDecoder::SampleRate, isHeard ? seconds : 0, 0.05) << name;
    }
}

TEST(VideoDecoder, GivesUpReadingAtOnceWhenStopped) {
    // Read to its end, which takes seconds, this file gives no frame.
    TempDir folder;
    MakePictureless(folder.Path() / "pictureless.webm", std::int64_t{4} << 30);
    VideoDecoder decoder(folder.Path() / "pictureless.webm", 32, 32);
    std::stop_source stop;
    std::thread worker([&] {
        try {
            decoder.DecodeUntil(1, stop.get_token());
        } catch (const std::runtime_error&) {
        }
    });
    std::this_thread::sleep_for(200ms);
    const auto stopped = std::chrono::steady_clock::now();
    stop.request_stop();
    worker.join();
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, 250ms);
}

struct VideoPlayerTest : testing::Test {
    VideoPlayer& Play(const std::filesystem::path& file) {
        VideoPlayer& player = app.Add<VideoPlayer>();
        player.onPrepared.Listen(player, [&player] { player.Play(); });
        player.onEnded.Listen(player, [this] { ++ends; });
        player.onError.Listen(player, [this](const std::string&) { ++errors; });
        player.Prepare(file.string(), picture);
        return player;
    }

    TestApp app;
    std::shared_ptr<Picture> picture = MakeVideoTarget(180, 320);
    int ends = 0, errors = 0;
};

TEST_F(VideoPlayerTest, KeepsRealTimeThroughAStoppedGameAndAPause) {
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
    app.options.app.simulatedStart.reset();
    app.Restart();
    VideoPlayer& player = Play(ExampleMedia("rectangle.webm"));
    while (ends + errors == 0) {
        std::this_thread::yield();
        app.Frames();
    }
    EXPECT_EQ(picture->revision, 6 * 24);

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
    player.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 100ms);
    EXPECT_EQ(errors, 0);
}

TEST_F(VideoPlayerTest, ABadFileIsOneError) {
    const std::string video = ExampleBytes("trailer.mp4");
    WriteFile(app.folder.Path() / "real.mp4", video);
    const std::string cases[] = {"", ExampleBytes("poster.jpg"), video.substr(0, 600),
                                 "ffconcat version 1.0\nfile real.mp4\n",
                                 "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6,\nreal.mp4\n#EXT-X-ENDLIST\n"};
    for (const std::string& bytes : cases) {
        WriteFile(app.folder.Path() / "bad.mp4", bytes);
        Play(app.folder.Path() / "bad.mp4");
        app.Run(1);
        EXPECT_EQ(std::exchange(errors, 0), 1) << bytes.size();
    }

    // Matroska carries any codec, but only those of mp4 and webm files are decoded.
    for (const char* encoder : {"ffv1", "mpeg2video", "png"}) {
        MakeClip(app.folder.Path() / "other.webm", {.container = "matroska", .videoEncoder = encoder});
        Play(app.folder.Path() / "other.webm");
        app.Run(1);
        EXPECT_EQ(std::exchange(errors, 0), 1) << encoder;
    }

    WriteFile(app.folder.Path() / "half.mp4", video.substr(0, video.size() / 2));
    Play(app.folder.Path() / "half.mp4");
    app.Run(7);
    EXPECT_EQ(ends + errors, 1);
}

} // namespace
} // namespace Vantor
