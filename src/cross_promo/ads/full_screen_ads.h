#pragma once

#include "cross_promo/ads/ad_result.h"
#include "cross_promo/callback.h"
#include "cross_promo/config/cross_promo_ad.h"

// The three full-screen controllers. Each counts the impression before it asks the plugin for anything,
// returns at once, and reports one result: later, or `Error` inside the call when the plugin cannot be
// reached.
namespace Vantor::CrossPromo {

namespace UI {
class NativeAdOverlay;
}
class CrossPromoAnalytics;
class FrequencyCapTracker;

/// Ends as `Clicked` or `Closed`.
class CrossPromoInterstitialAd {
public:
    static constexpr float DEFAULT_VIDEO_SKIP_SECONDS = 10;

    void Show(const AdPointer& ad, UI::NativeAdOverlay& overlay, const CrossPromoAnalytics& analytics,
              FrequencyCapTracker& frequencyTracker, ResultAction onComplete) const;
};

/// An interstitial creative with short, fixed delays.
class CrossPromoAppOpenAd {
public:
    static constexpr float IMAGE_CLOSE_DELAY = 3;
    static constexpr float VIDEO_SKIP_DELAY = 2;

    void Show(const AdPointer& ad, UI::NativeAdOverlay& overlay, const CrossPromoAnalytics& analytics,
              FrequencyCapTracker& frequencyTracker, ResultAction onComplete) const;
};

/// Cannot be skipped. Ends as `Completed` once the reward was earned, else as `Closed`.
class CrossPromoRewardedAd {
public:
    void Show(const AdPointer& ad, UI::NativeAdOverlay& overlay, const CrossPromoAnalytics& analytics,
              FrequencyCapTracker& frequencyTracker, Action onRewardGranted, ResultAction onComplete) const;
};

} // namespace Vantor::CrossPromo
