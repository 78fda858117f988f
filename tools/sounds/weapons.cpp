#include "sounds/weapons.h"

#include "sounds/mastering.h"
#include "sounds/synthesis.h"

#include <cmath>

namespace Vantor::Sounds {

namespace {

/// A bang and the roll that follows it, lasting about `seconds`.
Clip Blast(Random& random, double thumpHertz, double seconds) {
    Clip clip = Chirp({3 * thumpHertz, thumpHertz, 0.045}, {0.002, 0.6 * seconds});
    clip.Add(Puff(random, Pass::Low, {3600, 380, 0.11 * seconds}, {0.002, seconds}), 1.4);
    clip.Add(Puff(random, Pass::Band, {420, 130, 0.25 * seconds}, {0.05, 1.3 * seconds}), 0.7);
    clip = Saturated(clip, 2);
    for (int spark = 0; spark < 16; ++spark) {
        const double progress = random.Between(0.05, 0.6);
        const double hertz = random.Between(800, 2400);
        const Clip crackle = Puff(random, Pass::Band, {hertz, 0.7 * hertz, 0.01}, {0.001, 0.05});
        clip.Add(crackle, 0.25 * std::exp(-4.5 * progress), progress * seconds);
    }
    return clip;
}

} // namespace

Clip Shot() {
    // A tube closed at one end rings at odd multiples, which is what makes the thump hollow.
    constexpr Mode barrel[] = {{1, 1, 1}, {3, 0.4, 0.55}, {5, 0.16, 0.35}};
    Random random(31);
    Clip clip = Chirp({300, 72, 0.03}, {0.0012, 0.36});
    clip.Add(Strike(barrel, 196, {0.002, 0.2}), 0.45);
    clip.Add(Chirp({900, 330, 0.012}, {0.0007, 0.06}), 0.35);
    clip.Add(Puff(random, Pass::Low, {3200, 500, 0.03}, {0.001, 0.22}), 0.55);
    // Saturation adds the overtones that carry a low thump on small speakers.
    return OneShot(Saturated(clip, 1.8), 0.42, 0.12);
}

Clip Explosion() {
    Random random(32);
    return OneShot(Blast(random, 54, 1.5), 1.5, 0.2);
}

Clip RocketLaunch() {
    Random random(33);
    Clip clip = Chirp({240, 95, 0.025}, {0.002, 0.18});
    clip.Add(Puff(random, Pass::Low, {2600, 700, 0.04}, {0.002, 0.2}), 0.6);
    clip.Add(Puff(random, Pass::Band, {350, 2300, 0.3}, {0.2, 1.4}), 1.1);
    clip.Add(Puff(random, Pass::Low, {250, 700, 0.3}, {0.12, 1.2}), 0.6);
    clip.Add(Chirp({380, 1250, 0.35}, {0.25, 1.2}), 0.3);
    return OneShot(Filtered(clip, Pass::Low, 5000), 0.85, 0.12);
}

Clip RocketFlight() {
    constexpr double length = 2;
    constexpr double overlap = 0.25;
    Random random(34);
    Filter roar(Pass::Band, effectRate, 0.9);
    Filter hiss(Pass::Band, effectRate, 1.5);
    Filter whistle(Pass::Band, effectRate, 30);
    Filter soften(Pass::Low, effectRate);
    Clip clip = Render(length + overlap, effectRate, [&](double time) {
        // Every movement makes whole turns in one loop.
        const auto wave = [&](int turns) { return std::sin(tau * turns * time / length); };
        const double noise = random.Between(-1, 1);
        const double burn = roar.Step(noise, 320) * (1 + 0.25 * wave(46) + 0.12 * wave(29));
        const double air =
            0.45 * hiss.Step(noise, 1600 + 120 * wave(3)) + whistle.Step(noise, 1050 + 25 * wave(11));
        // The overlapping ends are unrelated noise, so it is their power that must add up to one.
        const double power = Ease(time, overlap) * Ease(length + overlap - time, overlap);
        return soften.Step(burn + air, 4000) * std::sqrt(power);
    });
    return Loop(clip, length);
}

Clip RocketImpact() {
    Random random(35);
    Clip clip = Blast(random, 74, 0.85);
    clip.Add(Puff(random, Pass::Band, {2600, 1100, 0.02}, {0.0006, 0.09}), 0.5);
    return OneShot(clip, 0.9, 0.18);
}

} // namespace Vantor::Sounds
