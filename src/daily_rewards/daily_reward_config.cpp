/*
 * Turns reward types and entries into text, and maps a day number of any size onto the configured
 * slots.
 */
#include "daily_rewards/daily_reward_config.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vantor::DailyRewards {

std::string NameOf(RewardType type) {
    switch (type) {
    case RewardType::Coins: return "Coins";
    case RewardType::RocketStrike: return "RocketStrike";
    case RewardType::Grenade: return "Grenade";
    case RewardType::ThreeBallShoot: return "ThreeBallShoot";
    case RewardType::PlusFiveBalls: return "PlusFiveBalls";
    case RewardType::UnlimitedLives: return "UnlimitedLives";
    }
    // Reached only by a value outside the enumerators, such as a number cast to the type.
    return std::to_string(static_cast<int>(type));
}

std::string RewardEntry::GetDisplayLabel() const {
    switch (type) {
    case RewardType::Coins: return fmt::format("{} Coins", amount);
    case RewardType::RocketStrike: return fmt::format("{}x Rocket Strike", amount);
    case RewardType::Grenade: return fmt::format("{}x Grenade", amount);
    case RewardType::ThreeBallShoot: return fmt::format("{}x 3-Ball Shoot", amount);
    case RewardType::PlusFiveBalls: return fmt::format("{}x +5 Balls", amount);
    // This type is measured in minutes, so `amount` plays no part in its label.
    case RewardType::UnlimitedLives: return fmt::format("{} min Unlimited Lives", unlimitedLivesMinutes);
    }
    return NameOf(type);
}

const DailyRewardDay* DailyRewardConfig::GetDay(int dayNumber) const {
    if (days.empty()) return nullptr;
    const auto count = std::ssize(days);
    // Signed on purpose, so that day 0 or a negative day can be wrapped or clamped below.
    const auto index = std::ptrdiff_t{dayNumber} - 1;
    // With 30 slots and looping on, day 31 has index 30 and wraps to 0, the first slot; day 0 has
    // index -1, which becomes 29. With looping off, day 31 is held at 29 and day 0 at 0.
    const auto& slot = days[loopAfterCompletion ? (index % count + count) % count
                                                : std::clamp<std::ptrdiff_t>(index, 0, count - 1)];
    return slot ? &*slot : nullptr;
}

} // namespace Vantor::DailyRewards
