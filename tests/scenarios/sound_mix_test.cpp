/*
 * Records the mix while a wall is shot at and toppled, then checks that its peak stays below full
 * scale and its average loudness above a floor.
 */
#include "engine/audio/mixer.h"
#include "playtest/aimer.h"
#include "support/veteran.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

// Full scale, 1, gives 0 dB, a level of 0.5 about -6, and silence minus infinity.
double Decibels(double level) {
    return 20 * std::log10(level);
}

// Recorded without the limiter that the speakers get, so this is the mix's own headroom.
TEST(SoundMix, AFallingWallIsAudibleAndDoesNotClip) {
    Veteran player({{"CurrentLevel", 18}});
    App& app = player.GetApp();
    AudioDevice& recorder = app.Shared<Mixer>().Connect(AudioDevice::Output::Recording);
    player.EnterGame();

    std::vector<float> mix;
    const auto record = [&](int frames) {
        for (; frames > 0; --frames) {
            player.RunFrame();
            // Takes a sixtieth of a second of sound per frame, so the recording keeps pace with
            // the game.
            const std::vector<float> samples = recorder.Record(AudioDevice::RecordingRate / 60);
            mix.insert(mix.end(), samples.begin(), samples.end());
        }
    };
    for (int shot = 0; shot < 15; ++shot) {
        if (const auto target = Playtest::ChooseTarget(app)) player.Shoot(*target);
        record(15);
    }
    player.ToppleEverything();
    record(6 * 60);

    double peak = 0, energy = 0;
    for (const double sample : mix) {
        peak = std::max(peak, std::abs(sample));
        energy += sample * sample;
    }
    const double loudness = Decibels(std::sqrt(energy / static_cast<double>(mix.size())));
    RecordProperty("peak_dBFS", std::to_string(Decibels(peak)));
    RecordProperty("rms_dBFS", std::to_string(loudness));
    EXPECT_LT(peak, 1);
    // A root mean square of about 0.016 of full scale; a silent recording fails here.
    EXPECT_GT(loudness, -36);
}

} // namespace
} // namespace Vantor
