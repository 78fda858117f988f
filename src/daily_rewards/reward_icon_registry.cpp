/*
 * Finds the picture for a reward, by type or, for coins, by the amount.
 */
#include "daily_rewards/reward_icon_registry.h"

#include <algorithm>

namespace Vantor::DailyRewards {

Sprite RewardIconRegistry::GetIcon(RewardType type) const {
    const auto entry = std::ranges::find(icons, type, &IconEntry::type);
    return entry != icons.end() ? entry->icon : Sprite();
}

Sprite RewardIconRegistry::GetCoinIcon(int amount) const {
    const CoinIconTier* reached = nullptr;
    // With tiers at 0, 100 and 500, an amount of 250 takes the one at 100.
    for (const CoinIconTier& tier : coinIconTiers)
        if (tier.minAmount <= amount && (!reached || tier.minAmount > reached->minAmount)) reached = &tier;
    if (reached && reached->icon) return reached->icon;

    // Also reached when the matching tier has no icon of its own.
    const auto lowest = std::ranges::min_element(coinIconTiers, {}, &CoinIconTier::minAmount);
    return lowest != coinIconTiers.end() && lowest->icon ? lowest->icon : GetIcon(RewardType::Coins);
}

} // namespace Vantor::DailyRewards
