/*
 * Hashes the bytes in one OpenSSL call and pads each digest byte to two digits, keeping leading
 * zeros.
 */
#include "core/sha256.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace Vantor {

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace Vantor
