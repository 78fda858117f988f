#pragma once

#include "core/time.h"

namespace Vantor {

struct Refill {
    int hearts = 0;

    /// Moved on by whole periods, so time already waited counts towards the next heart.
    UtcTime anchor;
};

/// The hearts earned between `anchor` and `now`, at most `missing`.
Refill RefillSince(UtcTime anchor, UtcTime now, std::chrono::minutes period, int missing);

/// "mm:ss" with all the whole minutes: 2 h 5 min 3 s is "125:03".
std::string CountdownText(Ticks span);

} // namespace Vantor
