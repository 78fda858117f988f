/*
 * Turns note names into hertz and plays them on a few instruments. Three are sets of struck modes;
 * the pad is summed from sines.
 */
#include "sounds/instruments.h"

#include "sounds/synthesis.h"

#include <cassert>
#include <cmath>

namespace Vantor::Sounds {

double Pitch(std::string_view note) {
    // A letter's place is its semitones above C, with spaces for the black keys. "C5" gives 0 - 9
    // + 12 = 3, or about 523 Hz.
    constexpr std::string_view octave = "C D EF G A B";
    assert(note.size() == 2 && octave.find(note[0]) != octave.npos);
    const int aboveA4 = static_cast<int>(octave.find(note[0])) - 9 + 12 * (note[1] - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

Clip Marimba(double hertz, int rate) {
    // The bar is carved to ring at 1, 4 and 10; the short low mode is the mallet's thud.
    constexpr Mode modes[] = {
        {1, 1, 1}, {2, 0.04, 0.5}, {3.99, 0.24, 0.26}, {9.9, 0.04, 0.07}, {0.6, 0.2, 0.03}};
    // Higher bars ring shorter: 1.4 s at 440 Hz, 0.7 s at 1760.
    return Strike(modes, hertz, {0.0025, 1.4 * std::sqrt(440 / hertz)}, rate);
}

Clip Kalimba(double hertz, int rate) {
    constexpr Mode modes[] = {{1, 0.8, 1},    {1.003, 0.15, 0.9}, {2, 0.12, 0.55},
                              {3, 0.04, 0.3}, {6.1, 0.1, 0.08},   {0.4, 0.16, 0.025}};
    return Strike(modes, hertz, {0.003, 2.3 * std::sqrt(440 / hertz)}, rate);
}

Clip Chime(double hertz, double decay) {
    constexpr Mode modes[] = {{1, 1, 1}, {2, 0.22, 0.6}, {2.76, 0.14, 0.35}, {5.4, 0.04, 0.15}};
    return Strike(modes, hertz, {0.001, decay});
}

Clip Pad(double hertz, double seconds, int rate) {
    constexpr double release = 0.6;
    Clip clip = Render(seconds + release, rate, [&](double time) {
        // Weak detuned copies make the tone drift without ever cancelling it.
        const auto reed = [&](double detune) {
            const double phase = tau * hertz * detune * time;
            return std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        };
        // The main reed's 0.6 outweighs the 0.35 of the other two together.
        return (0.6 * reed(1) + 0.2 * reed(1.0031) + 0.15 * reed(0.9976)) * std::exp(-0.25 * time);
    });
    // The fade-out takes 0.8 s, so it begins 0.2 s before the hold ends.
    clip.Fade(0.35, release + 0.2);
    return clip;
}

} // namespace Vantor::Sounds
