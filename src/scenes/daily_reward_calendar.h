#pragma once

#include "daily_rewards/reward_icon_registry.h"

namespace Vantor {

/// The thirty days that the game ships with.
DailyRewards::DailyRewardConfig DailyRewardCalendar();

DailyRewards::RewardIconRegistry DailyRewardIcons();

} // namespace Vantor
