/*
 * Passes events and ad revenue to the AppsFlyer kit. Both functions first ask PassesGate, which
 * reads the remote switch and logs what it holds back. Exceptions from the kit end here as
 * warnings, so a caller can go on to its other work but never learns of the failure.
 */
#include "measurement/qv_apps_flyer.h"

#include "core/log.h"
#include "measurement/qv_core.h"
#include "services/apps_flyer_kit.h"

namespace Vantor::QV_AppsFlyer {
namespace {

using QV::QV_Core;

bool PassesGate(App& app, std::string_view what) {
    if (QV_Core::AppsFlyerSendAllEvents(app)) return true;
    // Goes through the core's log, so skipped events show up only while logging is enabled.
    QV_Core::Log(
        app,
        fmt::format("[QV.AppsFlyer] SKIP {} — appsflyer_send_all_events=false (attribution-only).", what));
    return false;
}

} // namespace

void TrackEvent(App& app, const std::string& eventName, const Json& parameters) {
    if (!PassesGate(app, fmt::format("event '{}'", eventName)) || eventName.empty()) return;

    AppsFlyerKit::Texts values;
    // The kit takes pairs of text, so numbers and flags are converted, and null members are left
    // out altogether.
    for (const auto& [key, value] : parameters.Members())
        if (!value.IsNull()) values.emplace_back(key, value.ToText());
    try {
        app.Service<AppsFlyerKit>().SendEvent(eventName, values);
        QV_Core::Log(app,
                     fmt::format("[QV.AppsFlyer] -> sendEvent '{}' ({} params)", eventName, values.size()));
    } catch (const std::exception& error) {
        Log::Warning("[QV.AppsFlyer] sendEvent('{}') failed: {}", eventName, error.what());
    }
}

void TrackAdRevenue(App& app, const std::string& adFormat, const std::string& adUnitId,
                    const std::string& currency, double revenue, const std::string& network) {
    // Written as a negation so that NaN is refused along with zero and negative amounts; a test
    // for "revenue <= 0" would let NaN pass.
    if (!PassesGate(app, "ad-revenue") || !(revenue > 0)) return;
    try {
        app.Service<AppsFlyerKit>().LogAdRevenue({
            .monetizationNetwork = network.empty() ? "AdMob" : network,
            .mediationNetwork = AppsFlyerKit::GoogleAdMob,
            .currency = currency.empty() ? "USD" : currency,
            .revenue = revenue,
            .additionalParameters = {{"ad_unit", adUnitId}, {"ad_type", adFormat}},
        });
        QV_Core::Log(
            app, fmt::format("[QV.AppsFlyer] -> logAdRevenue ${:.6f} {} net={}", revenue, currency, network));
    } catch (const std::exception& error) {
        Log::Warning("[QV.AppsFlyer] logAdRevenue failed: {}", error.what());
    }
}

} // namespace Vantor::QV_AppsFlyer
