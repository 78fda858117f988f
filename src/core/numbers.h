#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace Vantor {

/// The nearest value that an `int` can hold.
constexpr int ClampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// A sum that stops at the ends of the range instead of overflowing.
constexpr int SaturatingAdd(int a, int b) {
    return ClampToInt(std::int64_t{a} + b);
}

/// Rounds halves to the even neighbour and clamps to the range. Not-a-number gives 0.
int RoundToInt(double value);

/// The whole text, apart from surrounding white space, must be one number in range.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The double that the float's shortest round-trip text stands for, so that 12.3f goes on as 12.3 and not
/// as 12.300000190734863. Cast back to float, it gives the same float.
double ShortestDouble(float value);

/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace Vantor
