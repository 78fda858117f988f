/*
 * Runs interstitial, app open and rewarded shows through one path. Each Show picks its timers as a
 * ShowKind and calls StartShow, which puts the state of the show in a shared ShowRecord, counts
 * the impression and gives the overlay handlers that hold that record. Clicks and rewards set
 * flags as they come in, and Close turns those flags into the final result. A reward therefore has
 * to arrive before the close to count.
 */
#include "cross_promo/ads/full_screen_ads.h"

#include "core/strings.h"
#include "cross_promo/ads/ad_session.h"
#include "cross_promo/analytics/cross_promo_analytics.h"
#include "cross_promo/analytics/frequency_cap_tracker.h"
#include "cross_promo/ui/native_ad_overlay.h"
#include "cross_promo/utils/cross_promo_logger.h"
#include "cross_promo/utils/platform_util.h"

namespace Vantor::CrossPromo {
namespace {

// What the plugin reads into its timers.
constexpr float NoButton = -1;
constexpr float NoReward = 0;
constexpr float RewardAtVideoEnd = -2;

constexpr float DefaultImageSkipSeconds = 5;
constexpr float DefaultImageRewardSeconds = 8;

/// All that sets one kind of show apart from the others.
struct ShowKind {
    const char* name;
    float skipDelay = NoButton;
    float rewardTimer = NoReward;

    // Tests for inequality, since the timer of a rewarded video is negative: -2 still counts as
    // rewarded, and only 0 does not.
    bool IsRewarded() const { return rewardTimer != NoReward; }
};

/// One show, owned by the handlers that the overlay holds.
struct ShowRecord {
    App& app;
    ShowKind kind;
    AdSession session;
    // A copy, because the logging methods are not const and the handlers may run after Show has
    // returned.
    CrossPromoAnalytics analytics;
    Action onRewardGranted;
    ResultAction onComplete;

    void Click() {
        session.UserClicked = true;
        analytics.LogClick(*session.Ad);
        PlatformUtil::OpenStoreLink(app, session.Ad->StoreLink);
    }

    // std::exchange hands back the old flag, so the first call goes on and a repeated one returns.
    // The flag is set before the callback runs, which keeps a nested call from granting twice.
    void Reward() {
        if (!kind.IsRewarded() || std::exchange(session.RewardEarned, true)) return;
        analytics.LogRewardGranted(*session.Ad);
        RunIfSet(onRewardGranted);
        CrossPromoLogger::Log(app, "Reward granted for: " + Excerpt(session.Ad->AdId));
    }

    void CompleteVideo() {
        // The brackets make a string first; two bare character pointers could not be added.
        CrossPromoLogger::Log(app, kind.name + (" video completed: " + Excerpt(session.Ad->AdId)));
    }

    // For a rewarded show only the earned reward decides the result, so a click without it still
    // ends as Closed.
    void Close() {
        analytics.LogClose(*session.Ad, session.WatchDuration(), session.RewardEarned);
        if (kind.IsRewarded())
            RunIfSet(onComplete, session.RewardEarned ? AdResult::Completed : AdResult::Closed);
        else
            RunIfSet(onComplete, session.UserClicked ? AdResult::Clicked : AdResult::Closed);
    }
};

void StartShow(const ShowKind& kind, const AdPointer& ad, UI::NativeAdOverlay& overlay,
               const CrossPromoAnalytics& analytics, FrequencyCapTracker& frequencyTracker,
               ResultAction onComplete, Action onRewardGranted = {}) {
    App& app = overlay.GetApp();
    // The handlers share this record, so it lives until the last of them is let go.
    const auto show = std::make_shared<ShowRecord>(
        ShowRecord{app, kind, {ad, app.clock}, analytics, std::move(onRewardGranted), std::move(onComplete)});
    show->analytics.LogImpression(*ad);
    frequencyTracker.RecordImpression(*ad);

    const Action click = [show] { show->Click(); };
    const Action close = [show] { show->Close(); };
    const Action reward = [show] { show->Reward(); };
    const ErrorAction error = [show](const std::string&) { RunIfSet(show->onComplete, AdResult::Error); };

    if (ad->IsVideo()) {
        const Action completeVideo = [show] { show->CompleteVideo(); };
        const std::string cta = ad->CtaText.value_or("");
        overlay.ShowVideoAd(ad->CachedVideoPath, ad->CachedCompanionImagePath,
                            cta.empty() ? DefaultCtaText : cta, NoButton, kind.skipDelay, kind.rewardTimer,
                            ad->ShowCtaDuringPlayback, click, close, close, completeVideo, reward, error);
    } else {
        const bool isWide = PlatformUtil::IsLandscape(app) && !ad->CachedImageLandscapePath.empty();
        overlay.ShowImageAd(isWide ? ad->CachedImageLandscapePath : ad->CachedImagePath, ad->CtaText,
                            NoButton, kind.skipDelay, kind.rewardTimer, ad->ShowCtaDuringPlayback, click,
                            close, reward, error);
    }
}

float InterstitialSkipDelay(const CrossPromoAd& ad) {
    const float wanted = ad.SkipButtonDelaySeconds;
    // Zero is a valid delay for an image; only a negative one, such as -1, gives the default of 5.
    if (!ad.IsVideo()) return wanted >= 0 ? wanted : DefaultImageSkipSeconds;
    // A delay beyond the known length of the video is refused: with a 15-second video, 20 falls
    // back to 10, while 12 stays. A duration of 0 counts as unknown and lets 20 stand.
    const bool outlastsVideo = ad.VideoDurationSeconds > 0 && wanted > ad.VideoDurationSeconds;
    return wanted >= 0 && !outlastsVideo ? wanted : CrossPromoInterstitialAd::DEFAULT_VIDEO_SKIP_SECONDS;
}

float RewardTimer(const CrossPromoAd& ad) {
    if (ad.IsVideo()) return RewardAtVideoEnd;
    // Here zero counts as unset: 0 gives 8 seconds, 12 gives 12.
    return ad.RewardedMinViewSeconds > 0 ? ad.RewardedMinViewSeconds : DefaultImageRewardSeconds;
}

} // namespace

void CrossPromoInterstitialAd::Show(const AdPointer& ad, UI::NativeAdOverlay& overlay,
                                    const CrossPromoAnalytics& analytics,
                                    FrequencyCapTracker& frequencyTracker, ResultAction onComplete) const {
    StartShow({.name = "Interstitial", .skipDelay = InterstitialSkipDelay(*ad)}, ad, overlay, analytics,
              frequencyTracker, std::move(onComplete));
}

void CrossPromoAppOpenAd::Show(const AdPointer& ad, UI::NativeAdOverlay& overlay,
                               const CrossPromoAnalytics& analytics, FrequencyCapTracker& frequencyTracker,
                               ResultAction onComplete) const {
    // The creative's own skip delay is not consulted here.
    StartShow({.name = "App open", .skipDelay = ad->IsVideo() ? VIDEO_SKIP_DELAY : IMAGE_CLOSE_DELAY}, ad,
              overlay, analytics, frequencyTracker, std::move(onComplete));
}

void CrossPromoRewardedAd::Show(const AdPointer& ad, UI::NativeAdOverlay& overlay,
                                const CrossPromoAnalytics& analytics, FrequencyCapTracker& frequencyTracker,
                                Action onRewardGranted, ResultAction onComplete) const {
    // skipDelay keeps its default of NoButton, so no skip button is asked for. StartShow takes the
    // two callbacks in the opposite order to this method.
    StartShow({.name = "Rewarded", .rewardTimer = RewardTimer(*ad)}, ad, overlay, analytics, frequencyTracker,
              std::move(onComplete), std::move(onRewardGranted));
}

} // namespace Vantor::CrossPromo
