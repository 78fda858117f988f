#pragma once

#include "game/flow/game_manager.h"

/// What the player meets as the levels go by. Unlock levels are indices, from 0.
namespace Vantor {

std::vector<BoostersHandler::BoosterData> BoosterCatalogue();

/// Players' saves know an item by its place in this list: add new ones at the end.
std::vector<ItemData> ItemCatalogue();

} // namespace Vantor
