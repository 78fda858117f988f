#include "engine/render/world/art_texture.h"

#include "core/log.h"

#include <SDL_image.h>

#include <optional>

namespace Vantor {
namespace {

std::optional<Picture> ReadSvg(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    Picture picture{surface->w, surface->h, {bytes, bytes + surface->h * surface->pitch}};
    SDL_FreeSurface(surface);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        if (i % 4 < 3) picture.pixels[i] = picture.pixels[i] * picture.pixels[i | 3] / 255;
    return picture;
}

} // namespace

Gl::Texture LoadArtTexture(const std::filesystem::path& assetDir, const Sprite& sprite, int levels) {
    const auto file = assetDir / "art" / (sprite.art + ".svg");
    auto picture = sprite.picture ? *sprite.picture : ReadSvg(file);
    if (!picture) {
        Log::Error("Cannot read {}: {}", file.string(), SDL_GetError());
        picture = Picture{1, 1, {0, 0, 0, 0}};
        levels = 1;
    }

    Gl::Texture texture({picture->width, picture->height}, GL_RGBA8, levels);
    texture.Upload({0, 0}, texture.Size(), picture->pixels.data());
    if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

} // namespace Vantor
