#pragma once

#include "sounds/clip.h"

#include <string_view>

namespace Vantor::Sounds {

/// The frequency of a natural note such as "A4". The music and every chime are in C major.
double Pitch(std::string_view note);

Clip Marimba(double hertz, int rate);
Clip Kalimba(double hertz, int rate);
/// A small bright bell that rings for `decay` seconds.
Clip Chime(double hertz, double decay);
/// A soft reed that swells, holds for `seconds` and then dies away under the next chord.
Clip Pad(double hertz, double seconds, int rate);

} // namespace Vantor::Sounds
