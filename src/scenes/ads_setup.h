#pragma once

#include "engine/app.h"
#include "scenes/settings.h"

namespace Vantor {

/// Adds the mediation manager and the ad policy, set from the "ads" settings. Both outlive the scene.
void BuildAds(App& app, const Settings& settings);

} // namespace Vantor
