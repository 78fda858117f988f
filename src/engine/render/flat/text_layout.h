#pragma once

#include "engine/render/flat/font.h"
#include "engine/ui/graphics.h"

namespace Vantor {

struct TextLayout {
    struct Letter {
        char32_t character;
        Vec2 origin; ///< On the baseline, in the element's units.
    };

    float size; ///< Of an em, after shrinking.
    std::vector<Letter> letters;
};

/// Breaks lines at line feeds and, when the text wraps, at spaces; then shrinks it until it fits the box.
/// A box with no width or no height sets no limit that way.
TextLayout LayOutText(const Text& text, const Bounds& box, Font& font);

} // namespace Vantor
