#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantor {

/// Pixels made at run time: RGBA with straight alpha, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    int revision = 0; ///< Raise it after changing the pixels.
};

/// Something to draw flat: art by its name (`assets/art/NAME.svg`), or a picture. Art whose root has
/// `data-slice` stretches as a nine-piece frame.
struct Sprite {
    Sprite() = default;
    Sprite(const char* artName) : art(artName) {}
    Sprite(std::string artName) : art(std::move(artName)) {}
    Sprite(std::shared_ptr<const Picture> pixels) : picture(std::move(pixels)) {}

    explicit operator bool() const { return !art.empty() || picture; }
    bool operator==(const Sprite&) const = default;

    std::string art;
    std::shared_ptr<const Picture> picture;
};

} // namespace Vantor
