#pragma once

#include "scenes/settings.h"
#include "scenes/widgets.h"

namespace Vantor {

/// Adds the sound, settings and review components to the scene, and gives the hidden settings panel.
Object& BuildSettings(Widget parent, const Settings& settings);

} // namespace Vantor
