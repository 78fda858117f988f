#pragma once

#include "sounds/clip.h"

namespace Vantor::Sounds {

Clip Shot();
Clip Explosion();
Clip RocketLaunch();
/// Loops without a seam.
Clip RocketFlight();
Clip RocketImpact();

} // namespace Vantor::Sounds
