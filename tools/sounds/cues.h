#pragma once

#include "sounds/clip.h"

namespace Vantor::Sounds {

// Buttons and rewards. Those with a pitch are in the music's key.

Clip Click();
Clip Pop();
/// Dies away fast enough to be played twenty times a second.
Clip Coin();
Clip CoinAdd();
Clip Win();

} // namespace Vantor::Sounds
