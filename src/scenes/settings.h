#pragma once

#include "core/json.h"

namespace Vantor {

/// The scene values that whoever runs the game may change.
struct Settings {
    /// `assets/settings/settings.json`, with the file given by `--settings` laid over it.
    Json values;

    /// Turns debug logging on and adds the debug panels.
    bool testMode = false;
};

} // namespace Vantor
