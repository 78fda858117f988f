#pragma once

#include "scenes/scenes.h"

namespace Vantor {

/// The scheduler, and the panel that a tester sees in test mode. Both outlive the scene.
void BuildNotifications(App& app, const Settings& settings);

} // namespace Vantor
