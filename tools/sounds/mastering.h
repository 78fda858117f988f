#pragma once

#include "sounds/clip.h"

namespace Vantor::Sounds {

/// Readies a one-off effect: `room` parts of reverb, no rumble or fizz, `seconds` long, silent at both
/// ends, no offset.
Clip OneShot(Clip clip, double seconds, double room = 0);
/// Readies a loop `seconds` long: no rumble or offset, and every tail wrapped round to the start.
Clip Loop(Clip clip, double seconds);
/// Scales channels together so that the highest peak among them is at `decibels` of full scale.
void SetPeak(std::vector<Clip>& channels, double decibels);

} // namespace Vantor::Sounds
