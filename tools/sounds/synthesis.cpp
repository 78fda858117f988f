/*
 * Computes raw sounds sample by sample. Struck bodies, gliding sines and noise take their level
 * from an Envelope, which is still at a thousandth when the clip ends, so a fade over the last
 * fifth hides the cut. The plucked string makes its own decay instead, by feeding each period into
 * the next.
 */
#include "sounds/synthesis.h"

#include <cmath>

namespace Vantor::Sounds {

double Envelope::At(double time) const {
    return Ease(time, attack) * FromDecibels(-60 * time / decay);
}

double Glide::At(double time) const {
    return to + (from - to) * std::exp(-time / lag);
}

Clip Strike(std::span<const Mode> modes, double hertz, Envelope envelope, int rate) {
    Clip clip(0, rate);
    for (const Mode& mode : modes) {
        const double frequency = hertz * mode.ratio;
        // At 32000 samples a second this drops modes above 12800 Hz; beyond half the rate they
        // would fold back as false lower pitches.
        if (frequency > 0.4 * rate) {
            continue;
        }
        const Envelope ring{envelope.attack, envelope.decay * mode.ring};
        Clip partial = Render(ring.decay, rate,
                              [&](double time) { return ring.At(time) * std::sin(tau * frequency * time); });
        partial.Fade(0, ring.decay / 5);
        clip.Add(partial, mode.gain);
    }
    return clip;
}

Clip Chirp(Glide pitch, Envelope envelope) {
    double phase = 0;
    Clip clip = Render(envelope.decay, effectRate, [&](double time) {
        // The phase is summed step by step because multiplying the time by a changing frequency
        // would bend the pitch too far.
        phase += tau * pitch.At(time) / effectRate;
        return envelope.At(time) * std::sin(phase);
    });
    clip.Fade(0, envelope.decay / 5);
    return clip;
}

Clip Puff(Random& random, Pass pass, Glide cutoff, Envelope envelope, int rate) {
    Filter filter(pass, rate, pass == Pass::Band ? 1.6 : 0.8);
    Clip clip = Render(envelope.decay, rate, [&](double time) {
        return envelope.At(time) * filter.Step(random.Between(-1, 1), cutoff.At(time));
    });
    clip.Fade(0, envelope.decay / 5);
    clip.Scale(1 / clip.Peak());
    return clip;
}

Clip Pluck(double hertz, double seconds, int rate) {
    // The loop's smoothing delays by one sample more; interpolating the rest keeps the string in tune.
    const double period = rate / hertz;
    // A 110 Hz note at a rate of 32000 has a period of 290.91 samples: 289 whole, 0.91 of fraction
    // and one from the smoothing. Keep the pitch below half the rate, or the string would read the
    // sample it is writing.
    const auto whole = static_cast<std::size_t>(period - 1);
    const double fraction = period - 1 - static_cast<double>(whole);
    const double loss = FromDecibels(-60 / (2.6 * hertz));
    constexpr double pluckPoint = 0.18;

    Clip clip(seconds, rate);
    std::vector<double>& wave = clip.samples;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const auto past = [&](std::size_t delay) { return i >= delay ? wave[i - delay] : 0.0; };
        const auto smoothed = [&](std::size_t delay) {
            return (past(delay) + 2 * past(delay + 1) + past(delay + 2)) / 4;
        };
        const double along = static_cast<double>(i) / period;
        if (along < 1) {
            const double bend = along < pluckPoint ? along / pluckPoint : (1 - along) / (1 - pluckPoint);
            wave[i] = 2 * bend - 1;
        }
        wave[i] += loss * std::lerp(smoothed(whole), smoothed(whole + 1), fraction);
    }

    // This filter runs once the string is finished; inside the feedback it would act again on
    // every round trip.
    Filter body(Pass::Low, rate);
    const Glide brightness{1500, 420, 0.12};
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = body.Step(wave[i], brightness.At(static_cast<double>(i) / rate));
    }
    clip.Fade(0.007, 0.12);
    return clip;
}

} // namespace Vantor::Sounds
