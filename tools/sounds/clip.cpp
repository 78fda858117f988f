/*
 * Does the sample arithmetic under the synthesis: seconds become indices, mixing grows the buffer,
 * and fades follow a raised cosine.
 */
#include "sounds/clip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Vantor::Sounds {

// Index reads `rate`, so `rate` must stay declared before `samples`.
Clip::Clip(double seconds, int sampleRate) : rate(sampleRate), samples(Index(seconds)) {}

std::size_t Clip::Index(double seconds) const {
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

double Clip::Peak() const {
    double peak = 0;
    for (double sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Clip::Add(const Clip& other, double gain, double start) {
    assert(other.rate == rate && start >= 0);
    const std::size_t offset = Index(start);
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[offset + i] += gain * other.samples[i];
    }
}

void Clip::Scale(double gain) {
    for (double& sample : samples) {
        sample *= gain;
    }
}

void Clip::Fade(double in, double out) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double elapsed = static_cast<double>(i) / rate;
        // This is 0 at the last sample, so a fade-out ends in exact silence.
        const double left = static_cast<double>(samples.size() - 1 - i) / rate;
        samples[i] *= Ease(elapsed, in) * Ease(left, out);
    }
}

void Clip::Wrap(double seconds) {
    const std::size_t length = Index(seconds);
    for (std::size_t i = length; i < samples.size(); ++i) {
        // A tail longer than the loop folds repeatedly: with a length of 10, sample 23 lands on 3.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

double Ease(double time, double length) {
    // A length of 0 gives 1 before any division, so Fade(0, out) leaves the start alone.
    return time >= length ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * time / length);
}

double FromDecibels(double decibels) {
    // For amplitude, not power: -20 dB is 0.1.
    return std::pow(10.0, decibels / 20);
}

} // namespace Vantor::Sounds
