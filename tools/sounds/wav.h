#pragma once

#include "sounds/clip.h"

#include <filesystem>
#include <span>

namespace Vantor::Sounds {

/// Writes channels of one rate and length as 16-bit PCM behind a plain 44-byte header.
/// Throws std::runtime_error if the file cannot be written.
void WriteWav(const std::filesystem::path& path, std::span<const Clip> channels);

} // namespace Vantor::Sounds
