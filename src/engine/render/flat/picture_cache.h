#pragma once

#include "engine/render/gl.h"
#include "engine/render/sprite.h"

#include <map>

namespace Vantor {

/// Keeps a texture in step with each picture that is drawn, for as long as the picture lives.
class PictureCache {
public:
    /// Mipmaps let a still picture shrink cleanly, but blur one that is a sheet of small glyphs.
    enum class Mipmaps { WhileStill, Never };

    /// Null for a picture that is empty, malformed or larger than the driver allows.
    const Gl::Texture* TextureOf(const std::shared_ptr<const Picture>& picture,
                                 Mipmaps mipmaps = Mipmaps::WhileStill);

    /// Call it between frames.
    void DropDead();

private:
    struct Entry {
        Gl::Texture texture;
        int revision;
        bool hasMipmaps;
    };

    std::map<std::weak_ptr<const Picture>, Entry, std::owner_less<>> _entries;
};

} // namespace Vantor
