#pragma once

#include "engine/render/sprite.h"

#include <optional>

struct SDL_Surface;

namespace Vantor {

/// Copies a surface of any format, and frees it. Nothing for null.
std::optional<Picture> TakeSurface(SDL_Surface* surface);

/// Multiplies colours by their alpha, so that filtering draws no dark fringes.
Picture Premultiplied(Picture picture);

/// One pixel larger on every side, with the edge repeated.
Picture Bordered(const Picture& picture);

/// Half as wide and high; each pixel is the mean of four.
Picture Halved(const Picture& picture);

} // namespace Vantor
