#pragma once

#include "engine/render/gl.h"
#include "engine/render/sprite.h"

#include <deque>

namespace Vantor {

/// A rectangle of a texture.
struct Region {
    const Gl::Texture* texture = nullptr;
    Vec2 topLeft{0}, bottomRight{1};

    /// Texture coordinates of a point given in fractions of the region, from its top left.
    Vec2 At(Vec2 fraction) const { return glm::mix(topLeft, bottomRight, fraction); }
};

/// Packs art and glyphs into as few textures as it can, so that they draw together.
class Atlas {
public:
    explicit Atlas(int pageSize);

    /// Takes premultiplied pixels, at least one. The region lasts as long as the atlas.
    Region Add(const Picture& picture);

    /// For plain colour that shares a draw call with its neighbours.
    const Region& White() const { return _white; }

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        const Gl::Texture* page;
        glm::ivec2 next;
        int height;
    };

    Shelf& ShelfFor(glm::ivec2 size);

    int _pageSize;
    std::deque<Gl::Texture> _textures;
    std::vector<Shelf> _shelves;
    Region _white;
};

} // namespace Vantor
