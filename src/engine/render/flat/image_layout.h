#pragma once

#include "engine/render/flat/art_library.h"
#include "engine/ui/graphics.h"

#include <array>

namespace Vantor {

/// A sprite laid over an element, as a grid of at most three by three cells.
struct ImageLayout {
    /// A line of the grid: where it lies in the element, and in the sprite as a fraction from its top left.
    struct Cut {
        float at, fraction;
    };
    using Cuts = std::array<Cut, 4>;

    Cuts columns; ///< From the left.
    Cuts rows;    ///< From the top.
    float scale;  ///< Canvas units to a unit of the sprite.
};

/// A partly filled frame is narrowed, so that it keeps both its ends; any other sprite is cut off.
ImageLayout LayOutImage(const SpriteShape& shape, const Bounds& box, Image::Fit fit, float fillAmount);

} // namespace Vantor
