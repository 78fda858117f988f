#pragma once

#include <array>
#include <string>

namespace Vantor::CrossPromo {

enum class CrossPromoAdPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

/// The names by which the overlay plugin knows the positions, in the order of their values.
inline constexpr std::array PositionNames = {"TopLeft",    "TopCenter",    "TopRight",
                                             "BottomLeft", "BottomCenter", "BottomRight"};

inline std::string NameOf(CrossPromoAdPosition position) {
    return PositionNames.at(static_cast<std::size_t>(position));
}

} // namespace Vantor::CrossPromo
