#pragma once

#include "engine/render/gl.h"
#include "engine/render/sprite.h"

namespace Vantor {

/// The sprite at its own size, with premultiplied alpha, bound to unit 0. Art that cannot be read is
/// reported, and gives a clear texture.
Gl::Texture LoadArtTexture(const std::filesystem::path& assetDir, const Sprite& sprite, int levels = 1);

} // namespace Vantor
