/*
 * Connects the ad kit's events to the mediation object and turns each one into a change of state.
 * Registration walks the format managers, so these must exist first, and binds a thin handler for
 * each event, which adds its format and calls a shared handler. Load results go on to the loading
 * code, and closed or failed ads send their unit back to be loaded. The rewarded handlers also
 * share a small state: an open flag, a reward flag and a callback for the moment the reward is
 * earned. A reward is noted while the ad is open and paid only when it closes.
 */
#include "ads/qv_ads_applovin.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel {

namespace {

using Ads = QV_Ads_Applovin;

// Only the wording of log lines depends on this; the other formats use NameOf unchanged.
std::string_view TitleOf(AdFormat format) {
    return format == AdFormat::AppOpen ? "App Open" : NameOf(format);
}

} // namespace

void Ads::RegisterAllCallbacks() {
    // The flag makes a second call harmless, where listening twice would handle each event twice.
    // A format added to adManagers after this gets no listeners until everything is unregistered
    // and registered again.
    if (std::exchange(callbacksRegistered, true)) return;
    for (const auto& [format, manager] : adManagers) RegisterCallbacksForFormat(format);
    LogDebug("All callbacks registered successfully");
}

void Ads::RegisterCallbacksForFormat(AdFormat format) {
    AdEvents& events = Kit().Events(format);
    // Passing *this first gives the event the owner that Remove is later called with. The handler
    // itself is a member function bound to this object.
    const auto listen = [this](auto& event, auto handler) {
        event.Listen(*this, std::bind_front(handler, this));
    };

    switch (format) {
    case AdFormat::Interstitial:
        listen(events.loaded, &Ads::OnInterstitialLoaded);
        listen(events.loadFailed, &Ads::OnInterstitialLoadFailed);
        listen(events.displayed, &Ads::OnInterstitialDisplayed);
        listen(events.displayFailed, &Ads::OnInterstitialDisplayFailed);
        listen(events.hidden, &Ads::OnInterstitialHidden);
        listen(events.clicked, &Ads::OnInterstitialClicked);
        listen(events.revenuePaid, &Ads::OnInterstitialRevenuePaid);
        break;
    case AdFormat::Rewarded:
        listen(events.loaded, &Ads::OnRewardedLoaded);
        listen(events.loadFailed, &Ads::OnRewardedLoadFailed);
        listen(events.displayed, &Ads::OnRewardedDisplayed);
        listen(events.displayFailed, &Ads::OnRewardedDisplayFailed);
        listen(events.hidden, &Ads::OnRewardedHidden);
        listen(events.clicked, &Ads::OnRewardedClicked);
        listen(events.revenuePaid, &Ads::OnRewardedRevenuePaid);
        listen(events.rewardReceived, &Ads::OnRewardReceived);
        break;
    // Banners have no displayed or hidden handlers, so they never take the path that reloads a
    // unit after its ad closes. The same holds for MREC.
    case AdFormat::Banner:
        listen(events.loaded, &Ads::OnBannerLoaded);
        listen(events.loadFailed, &Ads::OnBannerLoadFailed);
        listen(events.clicked, &Ads::OnBannerClicked);
        listen(events.revenuePaid, &Ads::OnBannerRevenuePaid);
        listen(events.expanded, &Ads::OnBannerExpanded);
        listen(events.collapsed, &Ads::OnBannerCollapsed);
        break;
    case AdFormat::MREC:
        listen(events.loaded, &Ads::OnMrecLoaded);
        listen(events.loadFailed, &Ads::OnMrecLoadFailed);
        listen(events.clicked, &Ads::OnMrecClicked);
        listen(events.revenuePaid, &Ads::OnMrecRevenuePaid);
        break;
    case AdFormat::AppOpen:
        listen(events.loaded, &Ads::OnAppOpenLoaded);
        listen(events.loadFailed, &Ads::OnAppOpenLoadFailed);
        listen(events.displayed, &Ads::OnAppOpenDisplayed);
        listen(events.displayFailed, &Ads::OnAppOpenDisplayFailed);
        listen(events.hidden, &Ads::OnAppOpenHidden);
        listen(events.clicked, &Ads::OnAppOpenClicked);
        listen(events.revenuePaid, &Ads::OnAppOpenRevenuePaid);
        break;
    }
}

void Ads::UnregisterAllCallbacks() {
    // Does nothing unless registration has run, and clears the flag so that registration can run
    // again.
    if (!std::exchange(callbacksRegistered, false)) return;
    for (const auto& [format, manager] : adManagers) UnregisterCallbacksForFormat(format);
}

void Ads::UnregisterCallbacksForFormat(AdFormat format) {
    AdEvents& events = Kit().Events(format);
    // Covers the events of all formats together, so Remove is also called on events that this
    // format never listened to. The three below carry other payload types and cannot share this
    // list.
    for (auto* event : {&events.loaded, &events.displayed, &events.hidden, &events.clicked,
                        &events.revenuePaid, &events.expanded, &events.collapsed})
        event->Remove(*this);
    events.loadFailed.Remove(*this);
    events.displayFailed.Remove(*this);
    events.rewardReceived.Remove(*this);
}

// Logs only: no impression is counted and no unit changes state here.
void Ads::HandleDisplayed(AdFormat format, UnitId id) {
    LogDebug(fmt::format("{} displayed: {}", TitleOf(format), id));
}

// Leaves failureCount alone, which counts failed loads, so a failed display does not lower the
// unit's rank.
void Ads::HandleDisplayFailed(AdFormat format, UnitId id, const AdError& error) {
    LogError(fmt::format("{} display failed: {}", TitleOf(format), error.Message));
    // The kit has spent the ad, so the unit must load again just as if it had been seen.
    if (ReloadSpentUnit(format, id))
        LogDebug(fmt::format("{} loading again after a failed display: {}", TitleOf(format), id));
}

// The click total covers every format together, and it rises even when the id belongs to no known
// unit.
void Ads::HandleClicked(AdFormat format, UnitId id, const AdInfo& info) {
    ++performanceMetrics.totalAdsClicked;
    TrackAdClick(info, id);
    LogDebug(fmt::format("{} clicked: {}", TitleOf(format), id));
}

void Ads::TrackAdClick(const AdInfo& info, UnitId id) {
    LogDebug(fmt::format("Ad clicked: {} ({})", id, info.AdFormat));
}

// Revenue arrives as its own event, apart from display and close, so the totals are updated here
// and not when the ad is shown. The setting silences the log line alone; the update and the report
// always happen.
void Ads::HandleRevenuePaid(AdFormat format, UnitId id, const AdInfo& info) {
    UpdateAdUnitRevenue(id, info);
    ReportAdRevenueOnFacebook(info);
    if (debugSettings.logRevenuData)
        LogDebug(fmt::format("{} revenue: ${:.4f} from {}", TitleOf(format), info.Revenue, info.NetworkName));
}

void Ads::OnInterstitialLoaded(UnitId id, const AdInfo& info) {
    HandleAdLoaded(AdFormat::Interstitial, id, info);
}

void Ads::OnInterstitialLoadFailed(UnitId id, const AdError& error) {
    HandleAdLoadFailed(AdFormat::Interstitial, id, error);
}

void Ads::OnInterstitialDisplayed(UnitId id, const AdInfo&) {
    HandleDisplayed(AdFormat::Interstitial, id);
}

void Ads::OnInterstitialDisplayFailed(UnitId id, const AdError& error) {
    HandleDisplayFailed(AdFormat::Interstitial, id, error);
    // No hidden event can be counted on after a failed display, so the interstitial has to be
    // ended here or its caller could be left waiting.
    CompleteInterstitial();
}

void Ads::OnInterstitialHidden(UnitId id, const AdInfo& info) {
    // The unit is put back to load before the game is told, so the refill is under way by the time
    // the game carries on.
    HandleAdHidden(AdFormat::Interstitial, id);
    TrackPostAdBehavior(info);
    RewardPlayerI();
}

void Ads::OnInterstitialClicked(UnitId id, const AdInfo& info) {
    HandleClicked(AdFormat::Interstitial, id, info);
}

void Ads::OnInterstitialRevenuePaid(UnitId id, const AdInfo& info) {
    HandleRevenuePaid(AdFormat::Interstitial, id, info);
}

void Ads::OnRewardedLoaded(UnitId id, const AdInfo& info) {
    HandleAdLoaded(AdFormat::Rewarded, id, info);
}

void Ads::OnRewardedLoadFailed(UnitId id, const AdError& error) {
    HandleAdLoadFailed(AdFormat::Rewarded, id, error);
}

void Ads::OnRewardedDisplayed(UnitId id, const AdInfo&) {
    HandleDisplayed(AdFormat::Rewarded, id);
}

// Clears everything that the failed show had set up, so that neither callback nor a stale flag can
// reach the next rewarded ad. Nothing is paid.
void Ads::OnRewardedDisplayFailed(UnitId id, const AdError& error) {
    HandleDisplayFailed(AdFormat::Rewarded, id, error);
    rewardedCallBack = {};
    _onRewardEarned = {};
    rewardReceived = false;
    _isRewardedOpen = false;
}

void Ads::OnRewardedHidden(UnitId id, const AdInfo& info) {
    HandleAdHidden(AdFormat::Rewarded, id);
    TrackPostAdBehavior(info);
    // From here on OnRewardReceived refuses rewards, until the flag is set again.
    _isRewardedOpen = false;
    // A reward reported after the close pays nothing, so it owes nothing either.
    _onRewardEarned = {};
    // Closed early, the flag is still false and nothing is paid. It is cleared before paying, so
    // one reward cannot pay twice and a show started from the payment begins with a clean flag.
    if (std::exchange(rewardReceived, false)) RewardPlayer();
}

void Ads::OnRewardedClicked(UnitId id, const AdInfo& info) {
    HandleClicked(AdFormat::Rewarded, id, info);
}

void Ads::OnRewardedRevenuePaid(UnitId id, const AdInfo& info) {
    HandleRevenuePaid(AdFormat::Rewarded, id, info);
}

// First half of the payment: records the reward and runs the earned callback while the ad is still
// open. OnRewardedHidden does the second half. The amount and label are only logged and do not
// affect what is paid.
void Ads::OnRewardReceived(UnitId id, const AdReward& reward) {
    LogDebug(fmt::format("Reward received: {} {}", reward.Amount, reward.Label));
    // A kit that reports a reward after its ad has closed must not pay the next rewarded ad with it.
    if (!_isRewardedOpen || id != adManagers.at(AdFormat::Rewarded).currentActiveId) {
        // Reached when the ad is already closed, or when the id is not the unit last shown. The
        // state is left untouched.
        LogWarning("Reward received with no rewarded ad of its unit on screen: " + id);
        return;
    }
    rewardReceived = true;
    // The callback is taken out before it runs, so a repeated reward event for the same ad finds
    // it empty and only sets the flag again.
    if (const Callback earned = std::exchange(_onRewardEarned, {})) earned();
}

void Ads::OnBannerLoaded(UnitId id, const AdInfo& info) {
    HandleAdLoaded(AdFormat::Banner, id, info);
}

void Ads::OnBannerLoadFailed(UnitId id, const AdError& error) {
    HandleAdLoadFailed(AdFormat::Banner, id, error);
}

void Ads::OnBannerClicked(UnitId id, const AdInfo& info) {
    HandleClicked(AdFormat::Banner, id, info);
}

void Ads::OnBannerRevenuePaid(UnitId id, const AdInfo& info) {
    HandleRevenuePaid(AdFormat::Banner, id, info);
}

// Expanding and collapsing are logged only; the unit's state and the load queue do not change.
void Ads::OnBannerExpanded(UnitId id, const AdInfo&) {
    LogDebug("Banner expanded: " + id);
}

void Ads::OnBannerCollapsed(UnitId id, const AdInfo&) {
    LogDebug("Banner collapsed: " + id);
}

void Ads::OnMrecLoaded(UnitId id, const AdInfo& info) {
    HandleAdLoaded(AdFormat::MREC, id, info);
}

void Ads::OnMrecLoadFailed(UnitId id, const AdError& error) {
    HandleAdLoadFailed(AdFormat::MREC, id, error);
}

void Ads::OnMrecClicked(UnitId id, const AdInfo& info) {
    HandleClicked(AdFormat::MREC, id, info);
}

void Ads::OnMrecRevenuePaid(UnitId id, const AdInfo& info) {
    HandleRevenuePaid(AdFormat::MREC, id, info);
}

void Ads::OnAppOpenLoaded(UnitId id, const AdInfo& info) {
    HandleAdLoaded(AdFormat::AppOpen, id, info);
}

void Ads::OnAppOpenLoadFailed(UnitId id, const AdError& error) {
    HandleAdLoadFailed(AdFormat::AppOpen, id, error);
}

void Ads::OnAppOpenDisplayed(UnitId id, const AdInfo&) {
    HandleDisplayed(AdFormat::AppOpen, id);
}

// Unlike the interstitial and rewarded handlers, this has no waiting callback to settle; reloading
// the unit is all that is needed.
void Ads::OnAppOpenDisplayFailed(UnitId id, const AdError& error) {
    HandleDisplayFailed(AdFormat::AppOpen, id, error);
}

void Ads::OnAppOpenHidden(UnitId id, const AdInfo& info) {
    HandleAdHidden(AdFormat::AppOpen, id);
    // Comes after the unit has been handed back for loading, and starts the watch on whether the
    // player leaves.
    TrackPostAdBehavior(info);
}

void Ads::OnAppOpenClicked(UnitId id, const AdInfo& info) {
    HandleClicked(AdFormat::AppOpen, id, info);
}

void Ads::OnAppOpenRevenuePaid(UnitId id, const AdInfo& info) {
    HandleRevenuePaid(AdFormat::AppOpen, id, info);
}

} // namespace Vantor::Nimbrel
