#pragma once

#include "engine/render/flat/atlas.h"
#include "engine/render/flat/batcher.h"
#include "engine/render/flat/brush.h"
#include "engine/render/flat/text_layout.h"

namespace Vantor {

/// Turns `Text` components into quads.
class TextPainter {
public:
    /// Makes the letters, digits and signs that the game writes at run time ready.
    TextPainter(Font& font, Atlas& atlas, Batcher& batcher);

    /// Puts the glyphs of a text into the atlas.
    void Prepare(std::string_view text);

    void Paint(const Text& text, const Bounds& box, const Brush& brush);

private:
    /// One coat of paint over all the letters. Lengths are in ems.
    struct Coat {
        Color color;
        float rim = 0;
        float drop = 0;
    };

    const Region& RegionOf(char32_t character);
    void Apply(const Coat& coat, const TextLayout& layout, const Brush& brush);

    Font& _font;
    Atlas& _atlas;
    Batcher& _batcher;
    std::unordered_map<char32_t, Region> _regions;
};

} // namespace Vantor
