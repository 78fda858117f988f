/*
 * Builds the interface and reward sounds by layering strikes, chirps, noise and notes at offsets
 * in one clip. OneShot then adds the room, cuts the clip to its length and fades its end. Levels
 * here matter only relative to one another, since the peak is set when the clip is written.
 */
#include "sounds/cues.h"

#include "sounds/instruments.h"
#include "sounds/mastering.h"
#include "sounds/synthesis.h"

namespace Vantor::Sounds {

Clip Click() {
    // A mode is a multiple of the struck pitch, a strength and a share of the decay, so the higher
    // ones here die sooner.
    constexpr Mode button[] = {{1, 1, 1}, {2.3, 0.35, 0.5}, {3.9, 0.1, 0.3}};
    Clip clip = Strike(button, Pitch("G5"), {0.001, 0.05});
    clip.Add(Chirp({480, 300, 0.01}, {0.0015, 0.055}), 0.6);
    return OneShot(clip, 0.07);
}

Clip Pop() {
    Random random(41);
    Clip clip = Chirp({280, 1050, 0.028}, {0.002, 0.13});
    clip.Add(Chirp({650, 1570, 0.02}, {0.002, 0.08}), 0.22, 0.05);
    clip.Add(Puff(random, Pass::Band, {1600, 900, 0.005}, {0.0005, 0.015}), 0.2);
    return OneShot(clip, 0.18, 0.06);
}

Clip Coin() {
    Clip clip;
    clip.Add(Chime(Pitch("G6"), 0.09), 0.8);
    clip.Add(Chime(Pitch("C7"), 0.2), 1, 0.022);
    // Played every 0.05 s, four copies of this 0.2 s clip overlap.
    return OneShot(clip, 0.2, 0.05);
}

Clip CoinAdd() {
    constexpr Mode disc[] = {
        {1, 1, 1}, {1.008, 0.4, 0.8}, {1.68, 0.5, 0.7}, {2.32, 0.35, 0.5}, {3.7, 0.12, 0.3}};
    constexpr struct {
        double time;
        const char* note;
        double gain;
    } coins[] = {{0, "G6", 0.7},      {0.034, "E7", 0.55}, {0.081, "C7", 0.9}, {0.107, "A6", 0.5},
                 {0.158, "G7", 0.45}, {0.196, "E7", 0.35}, {0.262, "C7", 0.4}};
    Random random(42);
    Clip clip = Puff(random, Pass::Low, {700, 300, 0.03}, {0.004, 0.14});
    for (const auto& coin : coins) {
        clip.Add(Strike(disc, Pitch(coin.note), {0.0005, 0.26}), coin.gain, coin.time);
        // The noise is scaled by the coin's own gain, so soft coins stay soft throughout. The last
        // coin starts at 0.262 s and decays over 0.26 s, just inside the cut at 0.55 s.
        clip.Add(Puff(random, Pass::Band, {5500, 4500, 0.01}, {0.0004, 0.025}), 0.3 * coin.gain, coin.time);
    }
    return OneShot(clip, 0.55, 0.12);
}

Clip Win() {
    constexpr struct {
        double time;
        const char* note;
        const char* below;
    } run[] = {{0, "E5", "C5"}, {0.1, "G5", "E5"}, {0.2, "A5", "F5"}, {0.35, "G5", "D5"}, {0.45, "B5", "G5"}};
    constexpr double arrival = 0.6;

    Clip clip;
    for (const auto& step : run) {
        // Damped, so that the run does not smear into the last chord.
        Clip bars = Marimba(Pitch(step.note), effectRate);
        bars.Add(Marimba(Pitch(step.below), effectRate), 0.55);
        // The last step starts at 0.45 s, so it fades from 0.55 s and is silent at 0.75 s, shortly
        // after the chord arrives.
        bars.samples.resize(bars.Index(0.3));
        bars.Fade(0, 0.2);
        clip.Add(bars, 0.9, step.time);
    }
    clip.Add(Pluck(Pitch("G2"), 0.27, effectRate), 0.5, 0.35);
    clip.Add(Pluck(Pitch("C3"), 0.9, effectRate), 0.6, arrival);
    clip.Add(Kalimba(Pitch("C6"), effectRate), 1.1, arrival);
    double strum = arrival;
    for (const char* note : {"G4", "C5", "E5", "G5"}) {
        clip.Add(Marimba(Pitch(note), effectRate), 0.4, strum);
        // The pads swell slowly, so they start together and ahead of the strum, whose notes fall
        // at 0.6, 0.612, 0.624 and 0.636 s.
        clip.Add(Pad(Pitch(note), 0.3, effectRate), 0.14, arrival - 0.05);
        strum += 0.012;
    }
    for (const char* note : {"E6", "G6", "C7"}) {
        // Going on from 0.648 s, the chimes enter at 0.723, 0.798 and 0.873 s.
        strum += 0.075;
        clip.Add(Chime(Pitch(note), 0.8), 0.3, strum);
    }
    return OneShot(clip, 1.5, 0.25);
}

} // namespace Vantor::Sounds
