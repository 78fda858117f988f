#pragma once

#include "scenes/world/level_file.h"

namespace Vantor {

/// Makes `root` the level: its manager, stage, shields and cubes.
void BuildLevel(Object& root, const LevelPlan& plan);

/// The room that the level needs, from the ground up, with the sweep of whatever moves.
Block BoundsOf(const LevelPlan& plan);

} // namespace Vantor
