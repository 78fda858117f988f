#pragma once

#include "engine/render/sprite.h"

namespace Vantor {

/// Turns the shape in a picture's alpha into distances from its edge, which stay crisp at any size and give
/// an outline for nothing. Alpha is a half on the edge, and falls to 0 at `spread` pixels outside it. The
/// result is `spread` larger on every side.
Picture DistanceField(const Picture& shape, int spread);

} // namespace Vantor
