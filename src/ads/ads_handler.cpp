/*
 * Gates each ad request from the game and passes the allowed ones to the mediation object. An
 * interstitial must pass the removal, level, interval and availability checks in that order, and
 * each refusal still runs the caller's continuation so the game moves on. Interstitials and
 * rewarded ads share one timestamp, the base of the interval. Callbacks given to the mediation are
 * wrapped so that they outlive neither their purpose nor this object.
 */
#include "ads/ads_handler.h"

#include "ads/ad_rules.h"
#include "ads/qv_ads_applovin.h"
#include "core/log.h"
#include "core/numbers.h"
#include "measurement/qv_remote_config.h"

namespace Vantor {

using Nimbrel::AdFormat;
using Nimbrel::FirstLevelFor;
using Nimbrel::QV_Ads_Applovin;

namespace {

/// Lets only the first call through, whichever copy it is made on.
AdsHandler::Callback Once(AdsHandler::Callback callback) {
    // Copies of a std::function share this flag through the pointer. It is set before the callback
    // runs, so a call made from inside the callback is stopped too.
    return [hasRun = std::make_shared<bool>(false), callback = std::move(callback)] {
        if (!std::exchange(*hasRun, true)) callback();
    };
}

} // namespace

void AdsHandler::OnCreate() {
    if (!Register()) return;
    GetObject().KeepAcrossScenes();
    // Starts the clock at creation, so the first interstitial also has to wait a full interval.
    ResetInterval();
}

void AdsHandler::TryShowInterstitialOnWin(int completedLevel, Callback onDone) {
    // Every way out goes through here, which is what keeps the promise that onDone runs even when
    // no ad shows.
    const auto finish = [this, onDone = std::move(onDone)](std::string_view why) {
        Note(why);
        if (onDone) onDone();
    };

    if (AreAdsRemoved(GetApp().prefs)) return finish("Skip — ads are removed (RemoveAds).");
    if (completedLevel < minWinLevelForAds)
        return finish(
            fmt::format("Skip — won level {} < first-ad level {}.", completedLevel, minWinLevelForAds));

    const int interval = IntervalSeconds();
    const double elapsed = GetApp().clock.RealTime() - _lastInterstitialTime;
    // Compares the unrounded time: 59.6s of 60s is still a skip, although the message prints 60s.
    if (elapsed < interval)
        return finish(fmt::format("Skip — interval not elapsed ({:.0f}s / {}s).", elapsed, interval));

    auto* mediation = QV_Ads_Applovin::Instance(GetApp());
    if (!mediation || !mediation->IsAnyAdAvailable(AdFormat::Interstitial))
        return finish("Skip — no interstitial available (not loaded / consent).");

    Note(fmt::format("Showing interstitial — won level {}, {:.0f}s since last (interval {}s).",
                     completedLevel, elapsed, interval));
    const auto closed = [this, finish] {
        // The interval is counted from the close, so time spent watching the ad does not use it
        // up. The reset comes before onDone, which may ask for another ad.
        ResetInterval();
        finish("Interstitial closed — interval timer reset, continuing.");
    };
    mediation->ShowAd(AdFormat::Interstitial, Once(WhileAlive(*this, closed)), interstitialPlacement);
}

void AdsHandler::ShowRewarded(Callback onReward, Callback onUnavailable, const std::string& placement,
                              Callback onEarned) {
    auto* mediation = QV_Ads_Applovin::Instance(GetApp());
    // A ready interstitial is enough to go on, even when no rewarded ad is loaded.
    const bool hasAd = mediation && (mediation->IsAnyAdAvailable(AdFormat::Rewarded) ||
                                     mediation->IsAnyAdAvailable(AdFormat::Interstitial));
    if (!hasAd) {
        Note(fmt::format("Rewarded ad NOT available (placement={}).", placement));
        if (onUnavailable) onUnavailable();
        return;
    }

    // Also delays the next interstitial, so that one does not follow straight after a rewarded ad.
    ResetInterval();
    Note(fmt::format("Showing rewarded ad (placement={}).", placement));
    const auto earned = [this, placement, onReward = std::move(onReward)] {
        Note(fmt::format("Rewarded ad reward EARNED (placement={}).", placement));
        if (onReward) onReward();
    };
    // An empty onEarned is passed on as an empty callback rather than wrapped, so the receiver can
    // still test whether it is set.
    mediation->ShowRewardedAd(Once(WhileAlive(*this, earned)),
                              onEarned ? WhileAlive(*this, std::move(onEarned)) : Callback(), placement);
}

void AdsHandler::ArmAdsForLevel(int currentLevel) {
    auto* mediation = QV_Ads_Applovin::Instance(GetApp());
    if (!mediation) return;
    // The checks are cumulative: index 2 arms interstitials, index 3 adds rewarded ads and index
    // 10 adds app open ads.
    if (currentLevel >= FirstLevelFor(AdFormat::Interstitial)) mediation->PreloadInterstitial();
    if (currentLevel >= FirstLevelFor(AdFormat::Rewarded)) mediation->PreloadRewarded();
    if (currentLevel >= FirstLevelFor(AdFormat::AppOpen)) mediation->PreloadAppOpen();
}

int AdsHandler::IntervalSeconds() const {
    // A negative remote value becomes 0, which turns the wait off.
    return std::max(0, ClampToInt(QV::QV_RemoteConfig::GetInt(GetApp(), adsIntervalKey, defaultAdsInterval)));
}

void AdsHandler::ResetInterval() {
    _lastInterstitialTime = GetApp().clock.RealTime();
}

void AdsHandler::Note(std::string_view message) const {
    if (enableDebugLogging) Log::Info("[AdsHandler] {}", message);
}

} // namespace Vantor
