/*
 * Converts and reshapes pictures held as rows of four bytes a pixel, without padding. TakeSurface
 * brings SDL surfaces into that form, and the other functions return a new picture and leave the
 * caller's own as it was.
 */
#include "engine/render/flat/pixels.h"

#include <SDL.h>

#include <algorithm>

namespace Vantor {
namespace {

Picture Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
}

} // namespace

std::optional<Picture> TakeSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    Picture picture = Blank(surface->w, surface->h);
    const int status =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), surface->w * 4);
    // Freed before the status is checked, so a failed conversion does not leak the surface.
    SDL_FreeSurface(surface);
    if (status != 0) return std::nullopt;
    return picture;
}

Picture Premultiplied(Picture picture) {
    // Rounded down to whole pixels, because the loop moves by four and stops only on exactly this
    // address.
    std::uint8_t* const end = picture.pixels.data() + picture.pixels.size() / 4 * 4;
    for (std::uint8_t* pixel = picture.pixels.data(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255, which is
        // 100. Alpha itself is left alone.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return picture;
}

// The picture must have at least one pixel. Rows -1 and height are clamped to the first and last,
// so 2 by 2 becomes 4 by 4 with the corners repeated too.
Picture Bordered(const Picture& picture) {
    Picture result = Blank(picture.width + 2, picture.height + 2);
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * picture.width;
    std::uint8_t* out = result.pixels.data();
    for (int y = -1; y <= picture.height; ++y) {
        const std::uint8_t* row = picture.pixels.data() + std::clamp(y, 0, picture.height - 1) * rowBytes;
        out = std::copy_n(row, 4, out);
        out = std::copy_n(row, rowBytes, out);
        out = std::copy_n(row + rowBytes - 4, 4, out);
    }
    return result;
}

Picture Halved(const Picture& picture) {
    Picture result = Blank(picture.width / 2, picture.height / 2);
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * picture.width;
    std::uint8_t* out = result.pixels.data();
    for (int y = 0; y < result.height; ++y) {
        const std::uint8_t* in = picture.pixels.data() + rowBytes * 2 * y;
        // The channel loop moves `in` by one pixel and this step by another, so it passes two for
        // each one written. An odd last column or row is left out: a width of 5 gives 2.
        for (int x = 0; x < result.width; ++x, in += 4)
            for (int channel = 0; channel < 4; ++channel, ++in)
                *out++ = static_cast<std::uint8_t>((in[0] + in[4] + in[rowBytes] + in[rowBytes + 4]) / 4);
    }
    return result;
}

} // namespace Vantor
