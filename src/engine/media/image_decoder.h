#pragma once

#include "engine/render/sprite.h"

#include <optional>
#include <string_view>

namespace Vantor {

/// The longest side of any image or video that is decoded. A few bytes can claim gigapixels.
inline constexpr int MaxPictureSide = 4096;

/// The most scans that a JPEG file may hold. Encoders write ten to twenty; each scan more is a pass over the
/// whole picture, so a small file could hold the frame for seconds.
inline constexpr int MaxJpegScans = 32;

/// Nothing unless the bytes are a PNG or JPEG file within `MaxPictureSide`, the JPEG Huffman-coded and within
/// `MaxJpegScans`. Ink is turned into colour; a PNG's clear colour into alpha.
std::optional<Picture> DecodeImage(std::string_view bytes);

} // namespace Vantor
