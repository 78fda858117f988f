/*
 * Turns AppMetrica calls into journal entries through LocalKit. Activation is answered late, and
 * reports are refused until that answer has arrived and is good.
 */
#include "desktop/measurement/local_app_metrica_kit.h"

#include <array>

namespace Vantor {

void LocalAppMetricaKit::Activate(const std::string& /*apiKey*/) {
    ThrowIfFailing();
    AnswerLater([this](bool isWell) { _isActivated = isWell; });
}

void LocalAppMetricaKit::ReportEvent(const std::string& name, const std::string& json) {
    // Text that does not parse is replaced by a null value.
    const Json parameters = Json::Parse(json).value_or(Json());
    Accept(_isActivated, name, parameters.Members());
}

void LocalAppMetricaKit::ReportAdRevenue(const AdRevenue& revenue) {
    // The ad type's value is the index, so the order must match its enumerators: 1 gives "Banner",
    // and at() throws from 7 on.
    constexpr std::array TypeNames{"AppOpen", "Banner",   "Interstitial", "Mrec",
                                   "Native",  "Rewarded", "Other"};
    Accept(_isActivated, "ad_revenue",
           {{"revenue", revenue.revenue},
            {"currency", revenue.currency},
            {"ad_network", revenue.adNetwork},
            {"ad_unit_id", revenue.adUnitId},
            {"ad_placement_id", revenue.adPlacementId},
            {"ad_type", TypeNames.at(static_cast<std::size_t>(revenue.adType))},
            {"precision", revenue.precision},
            {"payload", revenue.payload}});
}

} // namespace Vantor
