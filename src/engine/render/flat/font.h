#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/rect.h"

#include <unordered_map>

namespace Vantor {

/// The game's typeface, with fallbacks for symbols and emoji. Lengths are in ems, with y up from the
/// baseline.
class Font {
public:
    static constexpr float CapHeight = 0.7f;
    static constexpr float LineHeight = 1.2f;

    /// How far a letter's distance field reaches beyond its edge.
    static constexpr float Spread = 0.1875f;

    struct Glyph {
        float advance = 0;
        Bounds box;
        Picture picture; ///< A distance field, or an emoji's premultiplied colours. Empty for a space.
        bool isEmoji = false;
    };

    /// Throws `std::runtime_error`, naming the file, when the main typeface is not installed.
    Font();
    ~Font();

    const Glyph& GlyphOf(char32_t character);

    /// What to add to the advance between two neighbours.
    float Kerning(char32_t left, char32_t right);

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<char32_t, float> _kerning;
};

} // namespace Vantor
