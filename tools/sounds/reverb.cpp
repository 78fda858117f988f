#include "sounds/reverb.h"

#include "sounds/filter.h"

#include <array>
#include <cmath>

namespace Vantor::Sounds {

namespace {

// No two share a simple ratio, so the echoes never line up into a pitch.
constexpr std::array delays{0.0179, 0.0233, 0.0283, 0.0347, 0.0419, 0.0487, 0.0571, 0.0661};

struct Line {
    std::vector<double> memory;
    double loss;
    double output = 0;
};

/// Smears attacks without colouring them, so that a knock does not come back as a row of knocks.
void Diffuse(Clip& clip, double delay) {
    std::vector<double> memory(clip.Index(delay));
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        double& slot = memory[i % memory.size()];
        const double fed = clip.samples[i] + 0.6 * slot;
        clip.samples[i] = slot - 0.6 * fed;
        slot = fed;
    }
}

} // namespace

Clip Reverb(const Clip& dry, double decay, double size) {
    Clip clip = dry;
    clip.samples.resize(dry.samples.size() + dry.Index(decay));
    clip = Filtered(clip, Pass::High, 180);
    for (double delay : {0.0031, 0.0053, 0.0089}) {
        Diffuse(clip, delay * size);
    }

    std::vector<Line> lines;
    for (double delay : delays) {
        lines.push_back(
            {std::vector<double>(dry.Index(delay * size)), FromDecibels(-60 * delay * size / decay)});
    }
    const double softening = 1 - std::exp(-tau * 5000 / dry.rate);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        double mean = 0;
        for (Line& line : lines) {
            line.output += softening * (line.loss * line.memory[i % line.memory.size()] - line.output);
            mean += line.output / delays.size();
        }
        // Reflecting about the mean feeds every line into every other and adds no energy.
        double wet = 0;
        double sign = 1;
        for (Line& line : lines) {
            line.memory[i % line.memory.size()] = sign * clip.samples[i] + line.output - 2 * mean;
            wet += sign * line.output;
            sign = -sign;
        }
        clip.samples[i] = wet / 4;
    }
    clip.Fade(0, decay / 5);
    return clip;
}

} // namespace Vantor::Sounds
