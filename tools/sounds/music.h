#pragma once

#include "sounds/clip.h"

namespace Vantor::Sounds {

/// The left and right channels of the score, played once, looping without a seam.
std::vector<Clip> Music();

} // namespace Vantor::Sounds
