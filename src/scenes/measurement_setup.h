#pragma once

#include "measurement/qv_core.h"
#include "scenes/settings.h"

namespace Vantor {

/// Installs the publisher SDK's settings and runs its hooks. Comes before the first scene.
void RunMeasurementHooks(App& app, const Settings& settings);

/// The loading scene's measurement objects. The caller binds the result's `startCrossPromo`.
QV::QV_Core& BuildMeasurement(App& app, const Settings& settings);

} // namespace Vantor
