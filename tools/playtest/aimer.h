#pragma once

#include "engine/app.h"

namespace Vantor::Playtest {

/// Where a fair player would touch next, as a world point: the shot that promises to bring down the most.
/// Nothing when no cube can be reached just now. It only looks, and draws no random numbers.
std::optional<Vec3> ChooseTarget(App& app);

/// Whether every standing cube has all but stopped, apart from being carried round.
bool IsSettled(App& app);

} // namespace Vantor::Playtest
