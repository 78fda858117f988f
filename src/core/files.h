#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

/// Nothing when the path is not a readable regular file of at most `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes = 64 << 20);

/// Writes beside the target and renames, so that a kill leaves the old file or the new one whole.
/// Makes missing folders. Throws `std::runtime_error` on failure.
void WriteFile(const std::filesystem::path& path, std::string_view content);

} // namespace Vantor
