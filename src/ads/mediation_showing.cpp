/*
 * Decides whether a requested ad may be shown, shows the best unit, and sees to it that the
 * caller's callback is settled. Requests enter through ShowAd with a format, which applies the
 * rules for that format and passes full-screen ads on to ShowBestAvailableAd, which in turn hands
 * the chosen unit to the other ShowAd. One stored callback and one set of busy flags serve each of
 * the interstitial and rewarded formats, so only one such ad of a kind can be pending.
 * RewardPlayer and RewardPlayerI finish an ad by waiting a few frames before they release the
 * callback.
 */
#include "ads/qv_ads_applovin.h"

#include "ads/ad_rules.h"
#include "core/strings.h"
#include "measurement/qv_analytics.h"
#include "measurement/qv_core.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel {

namespace {

/// An app-open ad that is asked for must keep more than this distance from the last full-screen ad.
constexpr double AppOpenGapSeconds = 10;

/// Gives the game a few frames to come back from behind an ad before it is called.
Routine SettleAfterAd() {
    for (int frame = 0; frame < 5; ++frame) co_await EndOfFrame();
}

QV::AdFormat ForAnalytics(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return QV::AdFormat::Interstitial;
    case AdFormat::Rewarded: return QV::AdFormat::Rewarded;
    case AdFormat::Banner: return QV::AdFormat::Banner;
    case AdFormat::MREC: return QV::AdFormat::MREC;
    default: return QV::AdFormat::AppOpen;
    }
}

} // namespace

void QV_Ads_Applovin::ShowAd(AdFormat format, Callback onComplete, const std::string& placement,
                             AdViewPosition bannerPos, AdViewPosition mrecPos) {
    // Comes before the checks below, so a request that is then refused is still counted for a
    // configured format.
    if (Manager(format)) ReportAvailability(format, placement);

    // The stored callback belongs to the ad on screen, and must not be replaced.
    if (IsBusy(format)) {
        // The new interstitial request completes at once without an ad, so its caller can go on. A
        // rewarded request is dropped without a call, as nothing was earned.
        if (format == AdFormat::Interstitial && onComplete) onComplete();
        return;
    }

    const bool isRemoved = AreAdsRemoved(GetApp().prefs);
    switch (format) {
    case AdFormat::Interstitial:
        // Stored before the check, because CompleteInterstitial takes the callback from here even
        // when no ad is shown.
        interCallback = std::move(onComplete);
        if (isRemoved || !IsAnyAdAvailable(format)) return CompleteInterstitial();
        lastAdShownTime = Now();
        return ShowBestAvailableAd(format, placement);
    case AdFormat::Rewarded:
        // Removed ads are not checked here, so rewarded ads stay available to such players.
        rewardedCallBack = std::move(onComplete);
        // A leftover from an earlier ad must not be paid out for this one.
        _onRewardEarned = {};
        // The time moves only when an ad is ready, so a request that finds none does not hold back
        // an app-open ad.
        if (isRewardedReady(GetApp())) lastAdShownTime = Now();
        return ShowBestAvailableAd(format, placement);
    case AdFormat::Banner:
        if (!isRemoved) ShowBanner(bannerPos);
        return;
    case AdFormat::MREC:
        if (!isRemoved) ShowMRec(mrecPos);
        return;
    case AdFormat::AppOpen:
        // A gap of exactly 10 seconds is still refused.
        if (isRemoved || Now() - lastAdShownTime <= AppOpenGapSeconds) return;
        if (isAppopenReady(GetApp())) lastAdShownTime = Now();
        return ShowBestAvailableAd(format, placement);
    }
}

void QV_Ads_Applovin::ShowRewardedAd(Callback onComplete, Callback onEarned, const std::string& placement) {
    // Read before ShowAd, which makes the format busy when it succeeds. The reward callback is
    // stored only after that call, because ShowAd clears `_onRewardEarned`. A missing
    // `rewardedCallBack` then means that no ad was found, so `onEarned` needs a non-empty
    // `onComplete` beside it.
    const bool isTaken = !IsBusy(AdFormat::Rewarded);
    ShowAd(AdFormat::Rewarded, std::move(onComplete), placement);
    // Not for a request that is ignored, or that found no ad to show.
    if (isTaken && rewardedCallBack) _onRewardEarned = std::move(onEarned);
}

// Goes straight to the choice of a unit, without the checks for removed ads and for the gap.
void QV_Ads_Applovin::ShowAppopenOnLoading() {
    ShowBestAvailableAd(AdFormat::AppOpen, "loading");
}

void QV_Ads_Applovin::ResetAppopenTime() {
    lastAdShownTime = Now();
}

void QV_Ads_Applovin::OnPause(bool isPaused) {
    if (isPaused)
        CheckForPostAdChurn();
    else
        ShowAppOpenOnResume();
}

void QV_Ads_Applovin::ShowAppOpenOnResume() {
    const int level = CurrentLevel();
    if (AreAdsRemoved(GetApp().prefs) || level < FirstLevelFor(AdFormat::AppOpen)) return;

    const bool isAvailable = IsAnyAdAvailable(AdFormat::AppOpen);
    QV::QV_Core::Log(GetApp(), fmt::format("[QV_Ads_Applovin] app_resume (level {}) -> AppOpen avail={}",
                                           level, BoolText(isAvailable)));
    // Reported before the early return, so resumes without an ad are counted as well.
    ReportAvailability(AdFormat::AppOpen, "app_resume");
    if (!isAvailable) return;
    QV::QV_Core::Log(GetApp(), "[QV_Ads_Applovin] app_resume -> showing AppOpen.");
    ShowBestAvailableAd(AdFormat::AppOpen, "app_resume");
}

void QV_Ads_Applovin::ReportAvailability(AdFormat format, const std::string& placement) {
    if (auto* analytics = QV::QV_Analytics::Instance(GetApp()))
        analytics->TrackAdEvent(ForAnalytics(format), placement,
                                IsAnyAdAvailable(format) ? "Available" : "Not_Available");
}

void QV_Ads_Applovin::ShowBestAvailableAd(AdFormat format, const std::string& placement) {
    // Checked again here because the resume path and the debug panel call this without going
    // through ShowAd.
    if (IsBusy(format)) return;
    if (const AdUnitState* unit = GetBestAvailableUnit(format)) return ShowAd(*unit, format, placement);

    // Loading starts first, then the waiting request is settled: an interstitial's callback runs
    // as if the ad had ended, while the rewarded callbacks are dropped without paying.
    OnNoAdAvailable(format);
    if (format == AdFormat::Interstitial) CompleteInterstitial();
    if (format == AdFormat::Rewarded) {
        if (auto* analytics = QV::QV_Analytics::Instance(GetApp())) {
            // Only measures whether an interstitial could have stood in; none is shown.
            const bool hasInterstitial = GetBestAvailableUnit(AdFormat::Interstitial) != nullptr;
            analytics->TrackEvent("rewarded_fallback",
                                  Json::Map{{"placement", placement}, {"available", hasInterstitial}});
        }
        rewardedCallBack = {};
        _onRewardEarned = {};
    }
}

void QV_Ads_Applovin::ShowAd(const AdUnitState& unit, AdFormat format, const std::string& placement) {
    // `at` throws for a format without a manager, so the unit must come from one of that format's
    // pools.
    adManagers.at(format).currentActiveId = unit.adUnitId;
    ++performanceMetrics.totalAdsShown;
    // The flags are set before the kit is called, so a callback that arrives during the call finds
    // them in place.
    if (format == AdFormat::Interstitial) _isInterstitialOpen = true;
    if (format == AdFormat::Rewarded) {
        _isRewardedOpen = true;
        rewardReceived = false; // each ad earns its own
    }
    if (!IsAdView(format)) Kit().Show(format, unit.adUnitId, format == AdFormat::AppOpen ? "" : placement);
    LogDebug(fmt::format("Showing {} ad: {} (Placement: {})", NameOf(format), unit.adUnitId, placement));
}

void QV_Ads_Applovin::OnNoAdAvailable(AdFormat format) {
    LogWarning(fmt::format("No {} ad available, attempting to load", NameOf(format)));
    LoadEverything(format);
}

// A rewarded ad stays busy through the frames that Reward waits, so a new request cannot replace a
// callback that is still to be paid. Other formats are never busy.
bool QV_Ads_Applovin::IsBusy(AdFormat format) const {
    return (format == AdFormat::Interstitial && _isInterstitialOpen) ||
           (format == AdFormat::Rewarded && (_isRewardedOpen || rewardRoutineInFlight));
}

/// Like `Reward`, this settles its state before the call, which may itself ask for an ad, or throw.
void QV_Ads_Applovin::CompleteInterstitial() {
    _isInterstitialOpen = false;
    if (const Callback complete = std::exchange(interCallback, {})) complete();
}

void QV_Ads_Applovin::RewardPlayer() {
    // A second call during the wait is ignored, so one ad does not start two payments.
    if (!rewardRoutineInFlight) Start(Reward());
}

void QV_Ads_Applovin::RewardPlayerI() {
    Start(RewardI());
}

Routine QV_Ads_Applovin::Reward() {
    rewardRoutineInFlight = true;
    co_await SettleAfterAd();
    // Cleared before paying, so the callback may ask for the next rewarded ad.
    rewardRoutineInFlight = false;
    if (const Callback pay = std::exchange(rewardedCallBack, {})) pay();
}

Routine QV_Ads_Applovin::RewardI() {
    // `_isInterstitialOpen` is cleared only after the wait, so until then further interstitial
    // requests count as busy.
    co_await SettleAfterAd();
    CompleteInterstitial();
}

} // namespace Vantor::Nimbrel
