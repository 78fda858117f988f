/*
 * Filters sound one sample at a time, with two stored values carrying the state, so a filter
 * serves one stream, in order.
 */
#include "sounds/filter.h"

#include <cmath>

namespace Vantor::Sounds {

double Filter::Step(double input, double hertz) {
    const double gain = std::tan(std::numbers::pi * hertz / _rate);
    // Solves the feedback loop for this sample outright, with no delay in it, which keeps sweeps
    // stable.
    const double high = (input - (_damping + gain) * _band - _low) / (1 + gain * (_damping + gain));
    const double band = _band + gain * high;
    const double low = _low + gain * band;
    _band = band + gain * high;
    _low = low + gain * band;
    if (_pass == Pass::Band) {
        // Scaled so that the centre frequency passes at its own level.
        return band * _damping;
    }
    return _pass == Pass::Low ? low : high;
}

Clip Filtered(Clip clip, Pass pass, double hertz) {
    Filter filter(pass, clip.rate);
    for (double& sample : clip.samples) {
        sample = filter.Step(sample, hertz);
    }
    return clip;
}

Clip Saturated(Clip clip, double drive) {
    // The clip must not be silent, as its peak is the divisor.
    const double gain = drive / clip.Peak();
    for (double& sample : clip.samples) {
        sample = std::tanh(sample * gain) / std::tanh(drive);
    }
    return clip;
}

} // namespace Vantor::Sounds
