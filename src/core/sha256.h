#pragma once

#include <string>
#include <string_view>

namespace Vantor {

/// The SHA-256 digest, as 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

} // namespace Vantor
