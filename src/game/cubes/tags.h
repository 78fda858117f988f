#pragma once

namespace Vantor::Tags {

inline constexpr const char* Item = "Item";     ///< Every cube.
inline constexpr const char* Ground = "Ground"; ///< A cube that touches it has fallen.
inline constexpr const char* Ball = "Ball";
inline constexpr const char* Holder = "Holder"; ///< A prop that `HolderDestroy` removes.

} // namespace Vantor::Tags
