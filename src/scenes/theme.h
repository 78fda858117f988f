#pragma once

#include "core/math.h"

namespace Vantor {

/// The colours of the art; see docs/art.md.
namespace Palette {
inline constexpr Color Ink = Rgb(0x2B2352);
inline constexpr Color Cream = Rgb(0xFFF6E3);
inline constexpr Color Sand = Rgb(0xF3DFB8);
inline constexpr Color Sky = Rgb(0x4FB8FF);
inline constexpr Color Ocean = Rgb(0x2F7DE1);
inline constexpr Color Leaf = Rgb(0x5FCB4A);
inline constexpr Color Sun = Rgb(0xFFC933);
inline constexpr Color Tangerine = Rgb(0xFF8A2B);
inline constexpr Color Cherry = Rgb(0xF2455A);
inline constexpr Color Grape = Rgb(0x9461F0);
inline constexpr Color Candy = Rgb(0xFF7EB8);
inline constexpr Color Mint = Rgb(0x3FD9B8);
inline constexpr Color Slate = Rgb(0x8C93B3);
inline constexpr Color White = Rgb(0xFFFFFF);
} // namespace Palette

/// What a button or a title means, which decides its colour.
enum class Tone { Go, Calm, Offer, Danger, Special, Quiet };

} // namespace Vantor
