/*
 * Makes one random edit to a text, drawing every choice from the given generator, so the same seed
 * and text give the same result. Of eight equally likely draws, one erases, one repeats, one
 * replaces a byte and five swap a value.
 */
#include "fuzz/mutation.h"

#include <array>

namespace Vantor::Fuzz {
namespace {

constexpr std::array AwkwardValues{"",
                                   "0",
                                   "-1",
                                   "0.5",
                                   "1e-300",
                                   "1e39",
                                   "-1e308",
                                   "nan",
                                   "2147483647",
                                   "-2147483648",
                                   "4294967296",
                                   "9223372036854775807",
                                   "-9223372036854775808",
                                   "3155378975999999999",
                                   "null",
                                   "true",
                                   "false",
                                   "[]",
                                   "{}",
                                   "\"\"",
                                   "\"text\"",
                                   "\\u0000",
                                   "\xff",
                                   "{0}",
                                   "..",
                                   "0001",
                                   "9999"};

/// What stands between the values, in all of the formats.
constexpr const char* Separators = " \n\",:;=|/{}[]";

} // namespace

std::string Mutate(std::string text, Random& random) {
    // An empty text has no position to draw, so it is replaced outright.
    if (text.empty()) return random.Pick(AwkwardValues);
    const std::size_t at = random.Index(text.size());
    // A stretch of 1 to 32 bytes may run past the end; erase and substr then stop at the end.
    const std::size_t length = 1 + random.Index(32);
    switch (random.Index(8)) {
    case 0: return text.erase(at, length);
    case 1: return text.insert(at, text.substr(at, length));
    case 2: return text.replace(at, 1, 1, static_cast<char>(random.Index(256)));
    default: {
        // With no separator at or before the position, npos + 1 wraps to 0 and the value starts
        // the text. In {"a":12} with position 6, the separator at 4 gives start 5 and the next one
        // is at 7, so 12 is swapped. With no later separator the count is huge, and replace stops
        // at the end.
        const std::size_t start = text.find_last_of(Separators, at) + 1;
        return text.replace(start, text.find_first_of(Separators, start) - start, random.Pick(AwkwardValues));
    }
    }
}

} // namespace Vantor::Fuzz
