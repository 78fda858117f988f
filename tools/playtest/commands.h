#pragma once

#include "playtest/player.h"

#include <iosfwd>

namespace Vantor::Playtest {

/// Carries out one line of the script, and gives its answer: "ok" with any results, or with "error".
Json RunCommand(Player& player, std::string_view line);

/// Answers line by line until `quit` or the end of the script, and quits the game.
void RunScript(Player& player, std::istream& script, std::ostream& answers);

} // namespace Vantor::Playtest
