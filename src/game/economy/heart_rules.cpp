/*
 * Turns waiting time into hearts by whole periods.
 */
#include "game/economy/heart_rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantor {

Refill RefillSince(UtcTime anchor, UtcTime now, std::chrono::minutes period, int missing) {
    // With 30-minute periods, 70 minutes earn 2 hearts and move the anchor by 60. An anchor after
    // `now` earns none.
    const auto earned = std::clamp<std::int64_t>((now - anchor) / period, 0, std::max(missing, 0));
    return {static_cast<int>(earned), anchor + period * earned};
}

std::string CountdownText(Ticks span) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(span).count();
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace Vantor
