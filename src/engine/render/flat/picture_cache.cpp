/*
 * Maps pictures to textures and uploads pixels again when a picture's revision or size changes.
 * TextureOf rejects unusable pictures, then finds or makes the entry and brings it up to date.
 * Keys are weak pointers, so the cache keeps no picture alive, and DropDead removes the entries
 * whose picture has gone, along with the textures that earlier calls returned.
 */
#include "engine/render/flat/picture_cache.h"

#include "engine/render/flat/pixels.h"

#include <bit>

namespace Vantor {
namespace {

bool IsDrawable(const Picture& picture) {
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    return std::min(picture.width, picture.height) > 0 &&
           std::max(picture.width, picture.height) <= longestSide &&
           picture.pixels.size() == std::size_t{4} * picture.width * picture.height;
}

} // namespace

const Gl::Texture* PictureCache::TextureOf(const std::shared_ptr<const Picture>& picture, Mipmaps mipmaps) {
    if (!IsDrawable(*picture)) return nullptr;
    const glm::ivec2 size(picture->width, picture->height);

    auto found = _entries.find(picture);
    const bool isNew = found == _entries.end();
    if (isNew) {
        const auto longestSide = static_cast<unsigned>(std::max(size.x, size.y));
        // A longest side of 256 has a bit width of 9, one level for each size from 256 down to 1.
        const int levels = mipmaps == Mipmaps::Never ? 1 : static_cast<int>(std::bit_width(longestSide));
        found = _entries.emplace(picture, Entry{Gl::Texture(size, GL_RGBA8, levels), 0, levels > 1}).first;
    }

    Entry& entry = found->second;
    // A new entry skips the revision test: its initial 0 could match the picture's revision before
    // anything was uploaded.
    if (!isNew) {
        const bool isResized = entry.texture.Size() != size;
        if (!isResized && entry.revision == picture->revision) return &entry.texture;

        // A picture that changes is a video, and mipmaps for every frame would cost more than they give.
        if (isResized || entry.hasMipmaps) entry = {Gl::Texture(size), 0, false};
    }

    entry.revision = picture->revision;
    entry.texture.Upload({0, 0}, size, Premultiplied(*picture).pixels.data());
    // Works on the bound texture, which Upload has just bound.
    if (entry.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return &entry.texture;
}

void PictureCache::DropDead() {
    std::erase_if(_entries, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace Vantor
