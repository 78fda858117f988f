#pragma once

#include "scenes/screens/game_screens.h"

namespace Vantor {

/// The calendar, its badged button on the menu, and the flights of what is claimed. Build it after the
/// game manager, whose first frame decides whether the menu is showing.
void BuildDailyRewards(GameManager& game, BoostersHandler& inventory, const GameScreens& screens);

} // namespace Vantor
