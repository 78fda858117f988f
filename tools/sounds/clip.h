#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace Vantor::Sounds {

inline constexpr double tau = 2 * std::numbers::pi;
inline constexpr int effectRate = 44100;

/// One channel of sound, with full scale at 1. Times are in seconds throughout.
struct Clip {
    explicit Clip(double seconds = 0, int sampleRate = effectRate);

    /// The sample nearest to a time, which may lie past the end.
    std::size_t Index(double seconds) const;
    double Peak() const;

    /// Mixes in a clip of the same rate, growing to hold it.
    void Add(const Clip& other, double gain = 1, double start = 0);
    void Scale(double gain);
    /// Eases the first and last stretch from and to silence.
    void Fade(double in, double out);
    /// Cuts to a loop, mixing whatever rang past its end back into its start.
    void Wrap(double seconds);

    int rate;
    std::vector<double> samples;
};

/// A clip whose samples are `at(time)`, asked for in order, so `at` may keep state.
template <typename Function> Clip Render(double seconds, int rate, Function at) {
    Clip clip(seconds, rate);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = at(static_cast<double>(i) / rate);
    }
    return clip;
}

/// Rises smoothly from 0 to 1 as `time` goes from 0 to `length`, and stays there.
double Ease(double time, double length);
double FromDecibels(double decibels);

} // namespace Vantor::Sounds
