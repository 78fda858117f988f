/*
 * Makes the knocks and breaks of the cube materials from three layers: a strike on the material's
 * modes, a low chirp for weight and a puff of noise for the contact. The breaks add a scatter of
 * debris struck from the same modes. A generator is handed from layer to layer, so adding or
 * reordering draws changes the noise and debris that follow. OneShot finishes each clip, in some
 * cases after saturation has thickened it.
 */
#include "sounds/impacts.h"

#include "sounds/mastering.h"
#include "sounds/synthesis.h"

#include <cmath>

namespace Vantor::Sounds {

namespace {

// Ratios that are not whole multiples keep these from sounding like a tuned note. The higher modes
// mostly have shorter shares of the decay, so a knock starts bright and turns dull.
constexpr Mode wood[] = {
    {1, 1, 1}, {1.58, 0.7, 0.75}, {2.41, 0.55, 0.55}, {3.67, 0.3, 0.4}, {5.3, 0.15, 0.25}};
constexpr Mode glass[] = {
    {1, 1, 1}, {1.006, 0.3, 0.9}, {1.73, 0.4, 0.7}, {2.61, 0.28, 0.5}, {4.2, 0.12, 0.3}};
constexpr Mode metal[] = {{1, 1, 0.9},       {1.014, 0.4, 1},  {1.51, 0.6, 0.8},  {2.27, 0.65, 0.8},
                          {2.94, 0.4, 0.65}, {4.13, 0.3, 0.5}, {5.71, 0.18, 0.4}, {8.2, 0.08, 0.25}};
constexpr Mode stone[] = {{1, 1, 1},        {1.37, 0.7, 0.8}, {2.09, 0.6, 0.7},
                          {3.23, 0.5, 0.5}, {4.9, 0.4, 0.4},  {7.1, 0.3, 0.3}};

// Filled by position below, so the order of the fields matters. Times are in seconds.
struct Debris {
    int pieces;
    double spread;
    double lowHertz;
    double highHertz;
    double decay;
    /// How much noise each landing makes beside its ring.
    double grit;
};

/// Pieces that land one after another, each bouncing sooner and softer than before.
Clip Scatter(Random& random, std::span<const Mode> material, const Debris& debris) {
    Clip clip;
    for (int piece = 0; piece < debris.pieces; ++piece) {
        // The random part stays under one slot, so pieces land in order: of 10, piece 3 falls
        // between 0.3 and 0.38.
        const double progress = (piece + random.Between(0, 0.8)) / debris.pieces;
        // Drawn evenly by musical interval, not by hertz: halfway between 520 and 1350 is about
        // 838.
        const double hertz =
            debris.lowHertz * std::pow(debris.highHertz / debris.lowHertz, random.Between(0, 1));
        // The power crowds the landings towards the start: with a spread of 0.34, a progress of
        // 0.5 lands at about 0.14 s, not 0.18.
        double time = 0.012 + debris.spread * std::pow(progress, 1.4);
        double gain = random.Between(0.6, 1) * std::exp(-1.7 * progress);
        double flight = random.Between(0.05, 0.1);
        for (int bounce = 0; bounce < 3; ++bounce) {
            clip.Add(Strike(material, hertz, {0.0005, debris.decay}), gain, time);
            clip.Add(Puff(random, Pass::Band, {3 * hertz, 2 * hertz, 0.01}, {0.0005, 0.04}),
                     gain * debris.grit, time);
            // A first flight of 0.1 s puts the landings at 0, 0.1 and 0.16 s after the first, with
            // gains of 1, 0.42 and about 0.18 of it.
            time += flight;
            flight *= 0.6;
            gain *= 0.42;
        }
    }
    return clip;
}

} // namespace

Clip HitWood() {
    Random random(11);
    Clip clip = Strike(wood, 410, {0.0007, 0.13});
    clip.Add(Chirp({240, 170, 0.015}, {0.001, 0.09}), 0.6);
    clip.Add(Puff(random, Pass::Band, {2200, 1200, 0.008}, {0.0004, 0.03}), 0.7);
    // Saturation comes before the room and the filters, so it thickens the dry hit alone.
    return OneShot(Saturated(clip, 1.3), 0.18, 0.1);
}

Clip HitGlass() {
    Random random(12);
    Clip clip = Strike(glass, 1570, {0.0005, 0.28});
    // A very short wooden knock gives the glass some body under its ring.
    clip.Add(Strike(wood, 620, {0.0006, 0.04}), 0.35);
    clip.Add(Puff(random, Pass::Band, {5000, 4000, 0.005}, {0.0003, 0.015}), 0.3);
    return OneShot(clip, 0.3, 0.1);
}

Clip HitMetal() {
    Random random(13);
    Clip clip = Strike(metal, 523, {0.0006, 0.45});
    clip.Add(Chirp({260, 190, 0.012}, {0.001, 0.07}), 0.7);
    clip.Add(Puff(random, Pass::Band, {3500, 2500, 0.008}, {0.0004, 0.025}), 0.6);
    return OneShot(clip, 0.42, 0.1);
}

Clip HitStone() {
    Random random(14);
    Clip clip = Strike(stone, 290, {0.0006, 0.07});
    clip.Add(Chirp({190, 115, 0.015}, {0.001, 0.12}), 1.1);
    clip.Add(Puff(random, Pass::Band, {2000, 900, 0.02}, {0.0005, 0.1}), 1.7);
    return OneShot(Saturated(clip, 1.6), 0.17, 0.1);
}

Clip HitJelly() {
    Random random(15);
    const Glide pitch{170, 360, 0.06};
    const Envelope envelope{0.005, 0.38};
    double phase = 0;
    Clip clip = Render(envelope.decay, effectRate, [&](double time) {
        const double wobble = 1 + 0.22 * std::exp(-5 * time) * std::sin(tau * 19 * time);
        // The phase is summed step by step because the pitch keeps changing; multiplying the
        // current pitch by the time would bend it wrongly. This relies on Render asking for the
        // times in order.
        phase += tau * pitch.At(time) * wobble / effectRate;
        // Bending the phase by its own double adds overtones that soon fade: the depth of 1.1 is
        // about 0.33 after 0.1 s.
        return envelope.At(time) * std::sin(phase + 1.1 * std::exp(-12 * time) * std::sin(2 * phase));
    });
    clip.Add(Puff(random, Pass::Band, {600, 1700, 0.03}, {0.003, 0.08}), 0.3);
    return OneShot(clip, 0.32, 0.05);
}

Clip BreakWood() {
    Random random(21);
    Clip clip = Strike(wood, 300, {0.0007, 0.12});
    clip.Add(Chirp({220, 120, 0.02}, {0.001, 0.13}), 0.7);
    // The fibres give way one after another.
    for (double time : {0.0, 0.009, 0.021, 0.037}) {
        // The cracks weaken as they go, with gains of 1.6, 1.4, 1.14 and 0.79.
        clip.Add(Puff(random, Pass::Band, {2700, 1300, 0.015}, {0.0004, 0.07}), 1.6 - 22 * time, time);
    }
    // The last bounce begins by about 0.5 s, so the cut at 0.6 s does not lose a landing.
    clip.Add(Scatter(random, wood, {10, 0.34, 520, 1350, 0.07, 0.4}), 0.85);
    return OneShot(Saturated(clip, 1.5), 0.6, 0.12);
}

Clip BreakGlass() {
    Random random(22);
    Clip clip = Strike(glass, 1180, {0.0005, 0.16});
    clip.Add(Chirp({420, 260, 0.015}, {0.001, 0.06}), 0.6);
    clip.Add(Puff(random, Pass::Band, {3200, 4800, 0.05}, {0.0006, 0.24}), 1.3);
    clip.Add(Scatter(random, glass, {14, 0.38, 1500, 3500, 0.14, 0.12}), 0.7);
    return OneShot(clip, 0.7, 0.14);
}

Clip BreakStone() {
    Random random(23);
    Clip clip = Strike(stone, 210, {0.0007, 0.09});
    clip.Add(Chirp({170, 80, 0.025}, {0.0015, 0.22}), 1.4);
    clip.Add(Puff(random, Pass::Low, {3200, 800, 0.07}, {0.001, 0.5}), 2.2);
    // With a grit of 1.8 and a decay of 0.04 s, the pieces are more noise than ring.
    clip.Add(Scatter(random, stone, {15, 0.4, 300, 850, 0.04, 1.8}), 0.6);
    return OneShot(Saturated(clip, 1.6), 0.66, 0.12);
}

} // namespace Vantor::Sounds
