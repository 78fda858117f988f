#pragma once

#include "sounds/clip.h"
#include "sounds/filter.h"
#include "sounds/random.h"

#include <span>

namespace Vantor::Sounds {

/// A rise over `attack` seconds and an exponential fall that loses 60 dB in `decay` seconds.
struct Envelope {
    double attack;
    double decay;

    double At(double time) const;
};

/// A frequency that leaves `from` and has gone about two thirds of the way to `to` after `lag` seconds.
struct Glide {
    double from;
    double to;
    double lag;

    double At(double time) const;
};

/// One way a body vibrates: its frequency and ring time as multiples of the whole body's, and its level.
struct Mode {
    double ratio;
    double gain;
    double ring;
};

/// A struck body. A longer attack is a softer mallet. Modes too high for the rate are left out.
Clip Strike(std::span<const Mode> modes, double hertz, Envelope envelope, int rate = effectRate);
/// A gliding sine: falling it is a thump, rising it is a bubble.
Clip Chirp(Glide pitch, Envelope envelope);
/// Noise through a gliding filter, scaled to peak at 1.
Clip Puff(Random& random, Pass pass, Glide cutoff, Envelope envelope, int rate = effectRate);
/// A string plucked with a soft fingertip and damped after `seconds`.
Clip Pluck(double hertz, double seconds, int rate);

} // namespace Vantor::Sounds
