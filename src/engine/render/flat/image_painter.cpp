/*
 * Turns an image and its box into textured quads. Place picks the texture region, from the picture
 * cache, the art library or plain white, and pairs it with a layout; Prepare runs it ahead of time
 * and Paint runs it again for the result. Paint then maps the layout's cuts to the screen and
 * hands the non-empty cells to the batcher.
 */
#include "engine/render/flat/image_painter.h"

namespace Vantor {

void ImagePainter::Prepare(const Image& image, const Bounds& box, float restScale) {
    // The result is dropped on purpose: the call is made for the texture upload or rasterising
    // that Place sets off.
    Place(image, box, restScale);
}

std::optional<ImagePainter::Placed> ImagePainter::Place(const Image& image, const Bounds& box,
                                                        float restScale) {
    if (!HasArea(box)) return std::nullopt;

    if (image.sprite.picture) {
        const Gl::Texture* texture = _pictures.TextureOf(image.sprite.picture);
        if (!texture) return std::nullopt;
        return Placed{{texture}, LayOutImage({Vec2(texture->Size())}, box, image.fit, image.fillAmount)};
    }

    if (image.sprite) {
        ArtLibrary::Art* art = _art.Find(image.sprite.art);
        if (!art) return std::nullopt;
        const ImageLayout layout = LayOutImage(art->shape, box, image.fit, image.fillAmount);
        // The layout comes first because its scale, times the scale at rest, decides how finely
        // the art is rasterised.
        return Placed{_art.Rasterised(*art, layout.scale * restScale), layout};
    }

    // For a shade over the whole screen, a draw call of its own is cheaper than reading a texture.
    constexpr float LargeArea = 500'000;
    // A 1000 by 600 box is large, with an area of 600,000, and gets a region without a texture.
    const bool isLarge = box.Size().x * box.Size().y > LargeArea;
    return Placed{isLarge ? Region{} : _white,
                  LayOutImage({Vec2(1)}, box, Image::Fit::Stretch, image.fillAmount)};
}

void ImagePainter::Paint(const Image& image, const Bounds& box, const Brush& brush) {
    const Color color = Premultiplied(image.color) * brush.alpha;
    // Without the test on fillAmount, an empty frame would still show its two borders, since
    // LayOutFrame never narrows it further than that.
    if (color.a <= 0 || image.fillAmount <= 0) return;
    const auto placed = Place(image, box, brush.restScale);
    if (!placed) return;

    // A frame's straight edges are crisp only on whole pixels. Icons stay free, so that they drift smoothly.
    const auto& [columns, rows, scale] = placed->layout;
    // Whole makes cuts 1 to 3 equal, so this comparison tells a frame from a sprite of one cell.
    const bool snaps = brush.IsAtRest() && columns[1].at != columns[3].at;
    const auto corner = [&](std::size_t column, std::size_t row) {
        const Vec2 position = brush.ToScreen(Vec2(columns[column].at, rows[row].at));
        return FlatVertex{snaps ? glm::floor(position + 0.501f) : position,
                          placed->region.At({columns[column].fraction, rows[row].fraction}),
                          color,
                          {.greyness = brush.greyness}};
    };

    _batcher.Use(placed->region.texture, brush.clip);
    for (std::size_t y = 0; y + 1 < rows.size(); ++y)
        for (std::size_t x = 0; x + 1 < columns.size(); ++x)
            if (columns[x].at != columns[x + 1].at && rows[y].at != rows[y + 1].at)
                _batcher.AddQuad({corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
}

} // namespace Vantor
