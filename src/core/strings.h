#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

std::string_view Trim(std::string_view text);

/// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Case conversions touch ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The form that logs and events use for a truth value.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

/// At most one decimal, and none when it would be zero: "1.5", "2".
std::string ShortDecimal(double value);

/// Removes the first character from non-empty UTF-8 text. A byte that starts no valid character is
/// removed alone and read as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// The first `count` characters; never ends inside one.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

std::size_t CountCharacters(std::string_view text);

/// How much of a text from outside a log line or an error quotes.
constexpr std::size_t ExcerptCharacters = 40;

/// The first `ExcerptCharacters` characters, and "…" when there were more: outside text can be a
/// megabyte long, and a log line quotes only enough of it to be recognised.
std::string Excerpt(std::string_view text);

} // namespace Vantor
