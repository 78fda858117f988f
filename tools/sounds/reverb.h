#pragma once

#include "sounds/clip.h"

namespace Vantor::Sounds {

/// The echoes alone of a small soft room, longer than `dry` by the `decay` they take to lose 60 dB.
/// Two slightly different values of `size` (about 1) make an unrelated pair for stereo.
Clip Reverb(const Clip& dry, double decay, double size = 1);

} // namespace Vantor::Sounds
