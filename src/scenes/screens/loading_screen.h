#pragma once

#include "engine/app.h"

namespace Vantor {

/// What the player sees while the services start: the logo, the bar and the typed lines.
void BuildLoadingScreen(App& app);

} // namespace Vantor
