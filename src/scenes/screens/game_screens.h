#pragma once

#include "scenes/settings.h"
#include "scenes/widgets.h"

namespace Vantor {

class BoostersHandler;
class GameManager;

/// The places on the menu that other features attach to.
struct GameScreens {
    Widget menu;
    Placement spareButton; ///< Kept free for one more button.
};

/// Builds the game's canvas and binds every panel, text and button to the two managers. The inventory's
/// records must be in place.
GameScreens BuildGameScreens(GameManager& game, BoostersHandler& inventory, const Settings& settings);

} // namespace Vantor
