/*
 * Draws text as quads that sample glyph pictures in an atlas. Paint lays the text out once and
 * applies one or two coats over the same letters, the outline first so that the fill covers it.
 * Apply turns a coat's rim and drop into a threshold and an offset for each quad. RegionOf adds a
 * glyph to the atlas when it is first asked for, so Prepare can do that work before painting.
 */
#include "engine/render/flat/text_painter.h"

#include "core/strings.h"

namespace Vantor {
namespace {

constexpr float RimWidth = 0.085f;
constexpr float RimDrop = 0.03f;

} // namespace

TextPainter::TextPainter(Font& font, Atlas& atlas, Batcher& batcher)
    : _font(font), _atlas(atlas), _batcher(batcher) {
    for (char32_t character = ' '; character <= '~'; ++character) RegionOf(character);
    Prepare("∞●×—…");
}

void TextPainter::Prepare(std::string_view text) {
    while (!text.empty()) RegionOf(TakeCharacter(text));
}

const Region& TextPainter::RegionOf(char32_t character) {
    // A glyph without pixels is remembered too, as a region without a texture, which Apply skips.
    const auto [entry, isNew] = _regions.try_emplace(character);
    if (isNew) {
        const Picture& picture = _font.GlyphOf(character).picture;
        if (!picture.pixels.empty()) entry->second = _atlas.Add(picture);
    }
    return entry->second;
}

void TextPainter::Paint(const Text& text, const Bounds& box, const Brush& brush) {
    const Color color = Premultiplied(text.color) * brush.alpha;
    // Written as a negation so that a size that is not a number is turned away as well.
    if (text.text.empty() || color.a <= 0 || !(text.size > 0)) return;

    const TextLayout layout = LayOutText(text, box, _font);
    // The rim lies under the letters too. It fades sooner than they do, or it would darken them.
    if (text.outline)
        Apply({Premultiplied(*text.outline) * color.a * color.a, RimWidth, RimDrop}, layout, brush);
    Apply({color}, layout, brush);
}

void TextPainter::Apply(const Coat& coat, const TextLayout& layout, const Brush& brush) {
    const float emPixels = layout.size * brush.PixelsPerUnit();
    if (!(emPixels > 1)) return;

    // Without a rim the edge lies at 0.5. A rim lowers it by the rim's share of the field's full
    // range, twice Spread, so the shape grows outwards.
    const FlatStyle letterStyle{.edge = 0.5f - coat.rim / (2 * Font::Spread),
                                .sharpness = 2 * Font::Spread * emPixels,
                                .greyness = brush.greyness};
    // The part of the distance field that this coat leaves empty need not be drawn.
    const float letterMargin = std::max(Font::Spread - coat.rim - 1 / emPixels, 0.0f);
    const bool snaps = brush.IsAtRest();

    for (const auto& [character, origin] : layout.letters) {
        const Region& region = RegionOf(character);
        const Font::Glyph& glyph = _font.GlyphOf(character);
        // An emoji is left out of a coat with a rim, so it is drawn once, by the fill.
        if (!region.texture || (glyph.isEmoji && coat.rim > 0)) continue;

        const float baseline = brush.ToScreen(origin).y;
        // At rest, a baseline at 100.3 moves the whole letter by -0.3, so that the letters of a
        // line stand on the same whole pixel row.
        const Vec2 nudge(0, snaps ? std::round(baseline) - baseline : 0);
        // Here x and y are fractions of the glyph's box with y upwards; the region counts from the
        // top, hence 1 - y.
        const auto corner = [&](float x, float y) {
            const Vec2 inEms = glm::mix(glyph.box.min, glyph.box.max, Vec2(x, y)) - Vec2(0, coat.drop);
            return FlatVertex{brush.ToScreen(origin + inEms * layout.size) + nudge, region.At({x, 1 - y}),
                              glyph.isEmoji ? Color(coat.color.a) : coat.color,
                              glyph.isEmoji ? FlatStyle{.greyness = brush.greyness} : letterStyle};
        };
        // Turns the margin from ems into a fraction of the glyph's box. An emoji is drawn in full.
        const Vec2 low = (glyph.isEmoji ? 0 : letterMargin) / glyph.box.Size(), high = 1.0f - low;
        _batcher.Use(region.texture, brush.clip);
        _batcher.AddQuad(
            {corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y)});
    }
}

} // namespace Vantor
