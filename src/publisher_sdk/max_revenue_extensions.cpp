/*
 * Logs an AppLovin MAX impression with the fixed platform "max" and currency "USD", taking the
 * rest from the record; a null record leaves a warning and no event.
 */
#include "publisher_sdk/max_revenue_extensions.h"

#include "publisher_sdk/nb_log.h"
#include "services/ad_kit.h"

namespace Vantor::Nimbrel::Sdk::MaxRevenueExtensions {

void Report(NimbrelAnalytics::AdRevenueSurface& surface, const AdInfo* adInfo) {
    if (!adInfo) {
        NBLog::Warn(surface.app, "AdRevenue.Report(AppLovin MAX) called with null AdInfo. Event dropped.");
        return;
    }
    surface.Log("max", adInfo->NetworkName, adInfo->AdFormat, adInfo->AdUnitIdentifier, "USD",
                adInfo->Revenue);
}

} // namespace Vantor::Nimbrel::Sdk::MaxRevenueExtensions
