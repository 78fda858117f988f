#pragma once

#include "core/math.h"

namespace Vantor {

/// The cells of the sheet `assets/art/decals.svg`, row by row.
enum class Decal {
    None,
    WoodGrain,
    WoodStar,
    WoodRing,
    Jelly,
    Glass,
    Iron,
    Marble,
    Ice,
    Shield,
    Hazard,
    Spark,
    Puff,
    Glow,
    Sparkle,
    Ring,
};

/// How a surface is lit.
enum class Shading {
    Toy,     ///< Shiny, with a decal; casts and takes shadows.
    Scenery, ///< Matt, and hazy with distance; has no part in shadows.
    Ground,  ///< Level with y = 0; takes soft shadows.
};

struct Material {
    Color color{1}; ///< Multiplies the mesh's own colours.
    Decal decal = Decal::None;
    float gloss = 0.4f; ///< The strength of highlights, from 0 to 1.
    float glow = 0;     ///< How far light from within lifts the shade, from 0 to 1.
    Shading shading = Shading::Toy;

    bool operator==(const Material&) const = default;
};

} // namespace Vantor
