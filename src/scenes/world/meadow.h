#pragma once

#include "engine/render/mesh.h"

/// The meadow around the clearing at the origin. It is the same every time.
namespace Vantor::Looks {

/// Grass, the clearing, the path to it and the shadows of the trees. Alpha is how strongly it is mown.
Mesh MeadowFloor();

/// All that stands on the floor: hills, trees, towers, a fence and flowers.
Mesh MeadowScenery();

} // namespace Vantor::Looks
