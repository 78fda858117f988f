#pragma once

#include "playtest/player.h"

namespace Vantor::Playtest {

struct Solution {
    bool won = false;
    int shots = 0;
};

/// Closes the tutorial and unlock panels that are up.
void DismissPanels(Player& player);

/// Plays the open level by touches alone, until its last cube has fallen or the balls are gone. Throws when
/// no level is open.
Solution Solve(Player& player);

} // namespace Vantor::Playtest
