#pragma once

#include "app/game.h"

#include <span>

namespace Vantor {

/// The scripted player takes the game's options, and also `--now` and `--seed`. Its wall clock is always
/// simulated, and starts from the machine's when `--now` is not given.
enum class Program { Game, Playtest };

/// Reads the options and the settings that they name. `arguments` is `argv`, the program's name included.
/// Gives nothing after it has printed the help. Throws `std::runtime_error` with one line
/// that names the bad option or file.
std::optional<GameOptions> ParseCommandLine(Program program, std::span<const char* const> arguments);

} // namespace Vantor
