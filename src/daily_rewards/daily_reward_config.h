#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vantor::DailyRewards {

enum class RewardType { Coins, RocketStrike, Grenade, ThreeBallShoot, PlusFiveBalls, UnlimitedLives };

/// The enumerator's name, or its number when it has none.
std::string NameOf(RewardType type);

enum class DayCellState { Locked, Today, Claimable, Claimed };

struct RewardEntry {
    RewardType type = RewardType::Coins;
    int amount = 1; ///< Coins or boosters.
    float unlimitedLivesMinutes = 0;
    std::string prefKey; ///< When set, a preference that keeps a running total of this entry's grants.

    std::string GetDisplayLabel() const;
};

struct DailyRewardDay {
    int day = 1;
    bool isMilestone = false;
    std::vector<RewardEntry> freeRewards;
    std::vector<RewardEntry> premiumRewards;
};

struct DailyRewardConfig {
    using Slots = std::vector<std::optional<DailyRewardDay>>;

    float claimIntervalHours = 24;
    bool loopAfterCompletion = true; ///< Off: every day beyond the last repeats the last.
    Slots days = Slots(30);

    /// Days count from 1. Null for an empty slot.
    const DailyRewardDay* GetDay(int dayNumber) const;
};

} // namespace Vantor::DailyRewards
