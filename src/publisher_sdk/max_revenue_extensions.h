#pragma once

#include "publisher_sdk/nimbrel_analytics.h"

namespace Vantor {
struct AdInfo;
}

namespace Vantor::Nimbrel::Sdk::MaxRevenueExtensions {

/// Logs the ad kit's impression record: `Report(NimbrelAnalytics::AdRevenue(app), &info)`. Null only warns.
void Report(NimbrelAnalytics::AdRevenueSurface& surface, const AdInfo* adInfo);

} // namespace Vantor::Nimbrel::Sdk::MaxRevenueExtensions
