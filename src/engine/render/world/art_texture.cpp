/*
 * Turns a sprite into a texture, from its picture if it has one and otherwise from the SVG file
 * named by its art. Failure to read is logged and ends in a single clear pixel, not an exception.
 */
#include "engine/render/world/art_texture.h"

#include "core/log.h"
#include "engine/render/flat/pixels.h"

#include <SDL_image.h>

namespace Vantor {

Gl::Texture LoadArtTexture(const std::filesystem::path& assetDir, const Sprite& sprite, int levels) {
    const auto file = assetDir / "art" / (sprite.art + ".svg");
    auto picture = sprite.picture ? *sprite.picture : TakeSurface(IMG_Load(file.c_str()));
    if (!picture) {
        Log::Error("Cannot read {}: {}", file.string(), SDL_GetError());
        picture = Picture{1, 1, {0, 0, 0, 0}};
        // One pixel has no smaller levels.
        levels = 1;
    }

    Gl::Texture texture({picture->width, picture->height}, GL_RGBA8, levels);
    texture.Upload({0, 0}, texture.Size(), Premultiplied(std::move(*picture)).pixels.data());
    if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

} // namespace Vantor
