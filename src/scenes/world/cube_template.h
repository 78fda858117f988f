#pragma once

#include "scenes/world/level_file.h"

namespace Vantor {

class CubeHandler;

/// Makes the object a held cube, or a beam when `size` is longer than 1.
CubeHandler& BuildCube(Object& object, const CubeStyle& style, Vec3 size = Vec3(1));

} // namespace Vantor
