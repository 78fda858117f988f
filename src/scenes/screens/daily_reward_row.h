#pragma once

#include "engine/scene/object.h"

namespace Vantor {

/// The free lane's middle lies this far left of a row's middle, and the premium lane's as far right.
inline constexpr float RewardLaneOffset = 252;
inline constexpr float RewardRowSpacing = 224;

/// The templates of one day of the calendar, and of one reward in it.
void BuildDailyRewardRow(Object& row);
void BuildRewardIcon(Object& icon);

} // namespace Vantor
