#pragma once

#include <optional>
#include <string>

namespace Vantor {

/// The parts of an absolute address, still percent-encoded. An absent part is empty.
struct Url {
    std::string scheme; ///< In lower case.
    std::string path;
    std::string query; ///< Without its question mark.

    /// Nothing for a relative or malformed address.
    static std::optional<Url> Parse(const std::string& text);
};

} // namespace Vantor
