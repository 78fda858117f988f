/*
 * Trims, splits, recases and shortens text. The character functions all rest on TakeCharacter,
 * which consumes at least one byte per call, so their loops end even on malformed UTF-8. Trim,
 * Split and FirstCharacters return views, so the caller's text must outlive them.
 */
#include "core/strings.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>

namespace Vantor {
namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return result;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(space);
    // Without this, substr would throw for text that is all white space.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        // For the last piece end is npos, so substr takes the rest; "a," gives "a" and "", and
        // empty text gives one empty piece.
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ShortDecimal(double value) {
    // Rounding first takes halves away from zero: 0.25 gives 0.3, where formatting alone would
    // give 0.2.
    std::string text = fmt::format("{:.1f}", std::round(value * 10) / 10);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    const std::string_view bytes = text;
    // Only the lead byte goes before validation, so a broken sequence costs one byte and reading
    // resumes at the next.
    text.remove_prefix(1);
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // Leading one bits give the sequence length: 0xE2 is 11100010, so 3, and the mask below keeps
    // its low four bits, 0x2.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > bytes.size()) return replacement;

    char32_t code = lead & (0x7Fu >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return replacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms, such as 0xC0 0x80 for zero, and surrogates.
    if (code < smallestOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return replacement;
    text.remove_prefix(length - 1);
    return code;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string Excerpt(std::string_view text) {
    const std::string_view head = FirstCharacters(text, ExcerptCharacters);
    return head.size() == text.size() ? std::string(text) : std::string(head) + "…";
}

} // namespace Vantor
