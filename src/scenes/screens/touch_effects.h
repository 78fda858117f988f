#pragma once

#include "engine/app.h"

namespace Vantor {

/// A canvas above the game's screens on which every touch sparkles.
void BuildTouchEffects(App& app);

/// A ring and a few stars that spread and fade, in real time.
void BuildSparkle(Object& object);

} // namespace Vantor
