#pragma once

#include "core/random.h"

#include <string>

namespace Vantor::Fuzz {

/// One small change: a value swapped for an awkward one, a stretch repeated or cut, or a byte replaced.
/// Swapping whole values mostly keeps the syntax, and so reaches the code behind the parser.
std::string Mutate(std::string text, Random& random);

} // namespace Vantor::Fuzz
