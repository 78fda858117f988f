#include "engine/media/image_decoder.h"

#include <SDL_image.h>

namespace Vantor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Bytes past the end read as zero.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i)
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0u);
    return value;
}

bool IsAllowedSize(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide;
}

/// The library does not notice the end of a PNG file, and may read past it for ever.
bool ReachesLastChunk(std::string_view png) {
    constexpr std::size_t Signature = 8, Framing = 12;
    for (std::size_t at = Signature; at + Framing <= png.size(); at += Framing + BigEndian(png, at, 4))
        if (png.substr(at + 4, 4) == "IEND") return BigEndian(png, at, 4) == 0;
    return false;
}

// The library allocates whatever a header asks for, so the two checks below read the size first.

bool IsAllowedPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") && ReachesLastChunk(bytes) && bytes.substr(12, 4) == "IHDR" &&
           IsAllowedSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsAllowedJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return false;
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool isFrameHeader = marker / 16 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        const bool hasNoLength = marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9);
        if (isFrameHeader) return IsAllowedSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        if (hasNoLength) return false;
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

} // namespace

std::optional<Picture> DecodeImage(std::string_view bytes) {
    const char* type = IsAllowedPng(bytes) ? "PNG" : IsAllowedJpeg(bytes) ? "JPG" : nullptr;
    if (!type) return std::nullopt;

    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(IMG_LoadTyped_RW(source, SDL_TRUE, type), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    return Picture{.width = rgba->w, .height = rgba->h, .pixels = {pixels, pixels + rgba->h * rgba->pitch}};
}

} // namespace Vantor
