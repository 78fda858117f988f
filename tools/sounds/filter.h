#pragma once

#include "sounds/clip.h"

namespace Vantor::Sounds {

enum class Pass { Low, Band, High };

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    Filter(Pass pass, int rate, double q = 0.707) : _pass(pass), _rate(rate), _damping(1 / q) {}

    /// Filters the next sample. `hertz` must be under half the rate.
    double Step(double input, double hertz);

private:
    Pass _pass;
    int _rate;
    double _damping;
    double _band = 0;
    double _low = 0;
};

Clip Filtered(Clip clip, Pass pass, double hertz);
/// Rounds off the peaks of a clip and scales it to 1; a `drive` of 1 is gentle and 4 is thick.
Clip Saturated(Clip clip, double drive);

} // namespace Vantor::Sounds
