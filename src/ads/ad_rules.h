#pragma once

#include "ads/ad_records.h"

namespace Vantor {

class Prefs;

/// Whether the player has had ads removed. Rewarded ads stay on offer either way.
bool AreAdsRemoved(const Prefs& prefs);

} // namespace Vantor

namespace Vantor::Nimbrel {

/// The first level index, from 0, at which a format is worth loading.
int FirstLevelFor(AdFormat format);

/// Ranks a unit by earnings, configured position, failures and recency. Higher is better.
float UnitScore(const AdUnitState& unit, LocalTime now);

/// Seconds before the next try, after `retriesSoFar` retries.
float RetryDelay(int retriesSoFar, float minDelay);

/// Asterisks for all but the last four characters; for all of them when there are no more.
std::string MaskKey(std::string_view key);

} // namespace Vantor::Nimbrel
