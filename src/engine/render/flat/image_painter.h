/*
 * Declares the painter that finds the texture and layout for an image and passes its quads to a
 * shared batcher.
 */
#pragma once

#include "engine/render/flat/batcher.h"
#include "engine/render/flat/brush.h"
#include "engine/render/flat/image_layout.h"
#include "engine/render/flat/picture_cache.h"

namespace Vantor {

/// Turns `Image` components into quads.
class ImagePainter {
public:
    ImagePainter(const std::filesystem::path& artFolder, Atlas& atlas, PictureCache& pictures,
                 Batcher& batcher)
        : _art(artFolder, atlas), _white(atlas.White()), _pictures(pictures), _batcher(batcher) {}

    /// Rasterises what `Paint` would need.
    void Prepare(const Image& image, const Bounds& box, float restScale);

    void Paint(const Image& image, const Bounds& box, const Brush& brush);

private:
    struct Placed {
        Region region;
        ImageLayout layout;
    };

    // Empty when the box has no area, or when the picture or art yields nothing to draw.
    std::optional<Placed> Place(const Image& image, const Bounds& box, float restScale);

    ArtLibrary _art;
    Region _white;
    // The cache and the batcher are held by reference and must outlive the painter.
    PictureCache& _pictures;
    Batcher& _batcher;
};

} // namespace Vantor
