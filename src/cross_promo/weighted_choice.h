#pragma once

#include "cross_promo/config/cross_promo_ad.h"

namespace Vantor::CrossPromo {

/// The creatives of that type whose media are on the device, in order.
AdList ReadyAds(const AdList& ads, AdType type);

/// The candidates with another id, or all of them when that would leave none.
AdList WithoutRepeat(const AdList& candidates, const std::string& lastAdId);

float TotalWeight(const AdList& candidates);

/// The first candidate whose running weight exceeds `draw`, else the last. There must be at least one.
AdPointer PickByWeight(const AdList& candidates, float draw);

} // namespace Vantor::CrossPromo
