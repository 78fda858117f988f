#pragma once

#include "core/json.h"
#include "engine/app.h"

namespace Vantor::Playtest {

struct SeenButton {
    std::string name;
    Vec2 center;               ///< In screen pixels.
    std::string_view obstacle; ///< Why a touch there would not press it; empty when it would.

    bool IsReachable() const { return obstacle.empty(); }
};

bool IsOnScreen(const App& app, Vec2 point);

/// The shown interface objects, from back to front.
std::vector<Object*> SeeElements(App& app);

/// The shown buttons, those of the debug panels included.
std::vector<SeenButton> SeeButtons(App& app);

/// Name to text. A button's caption goes by the button's name, and a debug panel's lines by "gui:" and a
/// number. Where names repeat, the frontmost text stands.
Json SeeTexts(App& app);

/// The answer to the `state` command.
Json SeeState(App& app);

} // namespace Vantor::Playtest
