#pragma once

#include "engine/scene/object.h"

namespace Vantor::Layers {

enum : int {
    Ground,
    Cube,
    Stage,   ///< Platforms, turntables and posts.
    Shield,  ///< Stops shots and blasts.
    Shot,    ///< Balls and grenades.
    Debris,  ///< Only for show: it never moves a cube.
    Backdrop ///< Met by the aiming ray alone.
};

/// Cubes, and whatever may hold one.
inline constexpr LayerMask Holding = LayerBit(Cube) | LayerBit(Stage);

} // namespace Vantor::Layers
