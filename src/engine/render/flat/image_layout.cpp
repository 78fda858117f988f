/*
 * Works out where a sprite's grid lines fall on an element and which fraction of the sprite each
 * one shows. A shape with a slice goes to LayOutFrame, which gives four distinct cuts an axis so
 * that the borders keep their proportions; other shapes become a single cell that is scaled,
 * centred and cropped. Rows run downwards, so their positions fall from the box's greatest y while
 * their fractions rise.
 */
#include "engine/render/flat/image_layout.h"

namespace Vantor {
namespace {

using Cut = ImageLayout::Cut;

// Repeating the last cut gives the second and third cells no extent, and ImagePainter skips such
// cells.
ImageLayout::Cuts Whole(Cut from, Cut to) {
    return {from, to, to, to};
}

ImageLayout LayOutFrame(Vec2 size, Vec4 slice, const Bounds& box, float fill) {
    const float left = slice.x, top = slice.y, right = slice.z, bottom = slice.w;
    const Vec2 borders(left + right, top + bottom);

    // A frame with no top or bottom border follows the element's height; borders shrink rather than overlap.
    const Vec2 room = box.Size() / glm::max(borders, 1e-3f);
    // Borders of 20 in all across a box 10 wide give a room.x of 0.5, so both borders are drawn at
    // half size.
    const float scale = std::min({borders.y > 0 ? 1 : box.Size().y / size.y, room.x, room.y});
    const float end = box.min.x + std::max(box.Size().x * fill, borders.x * scale);

    return {.columns = {Cut{box.min.x, 0}, Cut{box.min.x + left * scale, left / size.x},
                        Cut{end - right * scale, 1 - right / size.x}, Cut{end, 1}},
            .rows = {Cut{box.max.y, 0}, Cut{box.max.y - top * scale, top / size.y},
                     Cut{box.min.y + bottom * scale, 1 - bottom / size.y}, Cut{box.min.y, 1}},
            .scale = scale};
}

} // namespace

ImageLayout LayOutImage(const SpriteShape& shape, const Bounds& box, Image::Fit fit, float fillAmount) {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (shape.slice) return LayOutFrame(shape.size, *shape.slice, box, fill);

    const Vec2 ratio = box.Size() / shape.size;
    const float scale = fit == Image::Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 whole = fit == Image::Fit::Stretch ? box.Size() : shape.size * scale;
    const Vec2 shown = glm::min(whole, box.Size());
    // A 200 by 100 sprite that covers a 100 by 100 box has a whole width of 200 and a shown width
    // of 100, so a quarter is cropped from either side.
    const Vec2 cropped = (1.0f - shown / whole) / 2.0f;
    const Vec2 low = box.Center() - shown / 2.0f;

    return {.columns =
                Whole({low.x, cropped.x}, {low.x + shown.x * fill, glm::mix(cropped.x, 1 - cropped.x, fill)}),
            .rows = Whole({low.y + shown.y, cropped.y}, {low.y, 1 - cropped.y}),
            .scale = scale};
}

} // namespace Vantor
