/*
 * Reads numbers and truth values from text, and narrows doubles to int. One template serves the
 * integer, double and shortest-text readers: it trims, then demands that the number fill the whole
 * text.
 */
#include "core/numbers.h"

#include "core/strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace Vantor {
namespace {

template <class Number> std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so one is dropped; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamping precedes the cast because casting an out-of-range double is undefined: 3e9 gives
    // 2147483647.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = Parse<double>(text);
    // from_chars also accepts "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

double ShortestDouble(float value) {
    if (!std::isfinite(value)) return value;
    const std::string text = fmt::format("{}", value);
    const auto shortest = Parse<double>(text);
    return shortest && static_cast<float>(*shortest) == value ? *shortest : value;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

} // namespace Vantor
