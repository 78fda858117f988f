#pragma once

#include "daily_rewards/daily_reward_config.h"
#include "engine/render/sprite.h"

namespace Vantor::DailyRewards {

/// The pictures of the rewards. Each getter gives an empty sprite when it has none.
struct RewardIconRegistry {
    struct IconEntry {
        RewardType type = RewardType::Coins;
        Sprite icon;
    };
    struct CoinIconTier {
        int minAmount = 0;
        Sprite icon;
    };

    std::vector<IconEntry> icons; ///< The first entry of a type wins.
    Sprite allBoostersBundleIcon;
    std::vector<CoinIconTier> coinIconTiers; ///< In any order.
    Sprite milestoneChestIcon;

    Sprite GetIcon(RewardType type) const;

    /// The highest tier that the amount reaches, else the lowest tier, else the plain coin.
    Sprite GetCoinIcon(int amount) const;
    Sprite GetAllBoostersBundleIcon() const { return allBoostersBundleIcon; }
};

} // namespace Vantor::DailyRewards
