#pragma once

#include "engine/render/sprite.h"

#include <optional>
#include <string_view>

namespace Vantor {

/// The longest side of any image or video that is decoded. A few bytes can claim gigapixels.
inline constexpr int MaxPictureSide = 4096;

/// Nothing unless the bytes are a PNG or JPEG file within `MaxPictureSide`. Ink is
/// turned into colour; a PNG's clear colour into alpha.
std::optional<Picture> DecodeImage(std::string_view bytes);

} // namespace Vantor
