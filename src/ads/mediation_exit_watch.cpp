/*
 * Watches whether players leave the app soon after an ad closes. Each close records the creative's
 * time and starts a coroutine that samples focus after 3 and after 30 seconds, then stores a
 * verdict. Separately, each loss of focus warns about creatives closed in the last few seconds.
 * Only the latest verdict is kept, and only one coroutine runs at a time.
 */
#include "ads/qv_ads_applovin.h"

#include "measurement/qv_core.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel {

namespace {

constexpr std::size_t CreativesRemembered = 50;
constexpr double ExitWarningSeconds = 5;
constexpr int ImmediateWindow = 3;
constexpr int QuickWindow = 30;

std::string OrUnknown(const std::string& text) {
    return text.empty() ? "unknown" : text;
}

} // namespace

void QV_Ads_Applovin::OnFocus(bool hasFocus) {
    // Gaining focus is ignored; only leaving matters.
    if (!hasFocus) CheckForPostAdChurn();
}

void QV_Ads_Applovin::TrackPostAdBehavior(const AdInfo& adInfo) {
    const std::string creativeId = OrUnknown(adInfo.CreativeIdentifier);
    // A creative seen again just gets a new time. A new one may bring the map to 51 entries, and
    // the one closed longest ago is then dropped.
    lastAdShownInfo[creativeId] = GetApp().clock.LocalNow();
    if (lastAdShownInfo.size() > CreativesRemembered)
        lastAdShownInfo.erase(
            std::ranges::min_element(lastAdShownInfo, {}, [](const auto& entry) { return entry.second; }));

    // A newer ad replaces the watch on the older one, whose verdict may then never be stored.
    churnDetectionRoutine.Stop();
    churnDetectionRoutine = Start(MonitorUserChurn(creativeId, adInfo));
}

// Takes copies, because the coroutine goes on long after the caller's references may have ended.
Routine QV_Ads_Applovin::MonitorUserChurn(std::string creativeId, AdInfo adInfo) {
    co_await GameSeconds(ImmediateWindow);
    if (!GetApp().HasFocus()) {
        ClassifyExit(adInfo, "immediate_exit", ImmediateWindow);
        LogWarning("User churned immediately after creative: " + creativeId);
        co_return;
    }
    // Waits the remaining 27 seconds, so the second sample falls 30 seconds after the close.
    co_await GameSeconds(QuickWindow - ImmediateWindow);
    ClassifyExit(adInfo, GetApp().HasFocus() ? "continued_playing" : "quick_exit", QuickWindow);
}

void QV_Ads_Applovin::ClassifyExit(const AdInfo& adInfo, std::string_view behavior, int windowSeconds) {
    _lastPostAdBehavior = Json::Map{{"creative_id", OrUnknown(adInfo.CreativeIdentifier)},
                                    {"user_behavior", behavior},
                                    {"time_window_seconds", windowSeconds},
                                    {"ad_format", adInfo.AdFormat},
                                    {"network", adInfo.NetworkName},
                                    {"dsp", OrUnknown(adInfo.DspName)},
                                    {"revenue", adInfo.Revenue},
                                    {"session", QV::QV_Core::SessionCount(GetApp())}};
}

void QV_Ads_Applovin::CheckForPostAdChurn() {
    const LocalTime now = GetApp().clock.LocalNow();
    // Several creatives can match, each with its own warning. This uses the wall clock, while the
    // coroutine waits in game time.
    for (const auto& [creativeId, closedAt] : lastAdShownInfo)
        if (const double seconds = ToSeconds(now - closedAt); seconds < ExitWarningSeconds)
            LogWarning(fmt::format("User exited within {:.1f}s of seeing creative: {}", seconds, creativeId));
}

void QV_Ads_Applovin::CheckForPreviousSessionChurn() {
    LogDebug("Checking for previous session churn events");
}

} // namespace Vantor::Nimbrel
