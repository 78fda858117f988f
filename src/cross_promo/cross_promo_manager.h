#pragma once

#include "cross_promo/ad_position.h"
#include "cross_promo/ads/full_screen_ads.h"
#include "cross_promo/analytics/cross_promo_analytics.h"
#include "cross_promo/analytics/frequency_cap_tracker.h"
#include "cross_promo/assets/asset_cache_manager.h"
#include "cross_promo/config/remote_config_fetcher.h"
#include "engine/scene/single.h"

namespace Vantor::CrossPromo {

namespace UI {
class NativeBannerMrecView;
}

/// The one entry to cross-promotion: loads the document and its media, picks creatives and shows them.
class CrossPromoManager final : public Single<CrossPromoManager> {
public:
    /// Makes the manager if there is none, and starts it. `onReady` runs once the document and its media have
    /// been dealt with; it never runs when an earlier start is still under way.
    static void Init(App& app, std::string gameId, Action onReady);
    static void Init(App& app, Action onReady = {});

    /// After the first preload, for each type that has a ready creative.
    static Event<AdType>& OnAdLoaded(App& app);
    /// With the reason: a type has creatives but none is ready, or there is no enabled document.
    static Event<AdType, const std::string&>& OnAdLoadFailed(App& app);
    /// With the id of a creative that is being shown.
    static Event<const std::string&, AdType>& OnAdImpression(App& app);

    bool IsInterstitialReady() const { return !_adCurrentlyShowing && HasReadyAd(AdType::Interstitial); }
    bool IsRewardedReady() const { return !_adCurrentlyShowing && HasReadyAd(AdType::Rewarded); }
    bool IsAppOpenReady() const { return IsInterstitialReady(); }
    bool IsBannerReady() const { return HasReadyAd(AdType::Banner); }
    bool IsMrecReady() const { return HasReadyAd(AdType::Mrec); }

    /// Game time and audio stop, and banners and rectangles hide, until just before `onComplete`. With
    /// nothing to show it gets `Error` at once.
    void ShowInterstitial(ResultAction onComplete);
    void ShowRewarded(Action onRewardGranted, ResultAction onComplete);
    void ShowAppOpen(ResultAction onComplete);

    /// A position keeps drawing fresh creatives until it is hidden. Without a position, all are hidden.
    void ShowBanner(CrossPromoAdPosition position) { ShowAt(_banners, position); }
    void HideBanner(CrossPromoAdPosition position);
    void HideBanner();
    void ShowMrec(CrossPromoAdPosition position) { ShowAt(_mrecs, position); }
    void HideMrec(CrossPromoAdPosition position);
    void HideMrec();

    /// Fetches, parses and preloads again, then tells whether a document was obtained.
    void ForceRefreshConfig(std::function<void(bool)> onComplete);

    void OnCreate() override;

private:
    /// The positions of one format, banner or medium rectangle.
    struct Placements {
        AdType type;
        std::map<CrossPromoAdPosition, RoutineHandle>
            active;                              ///< Each with its refresh routine, if it has one.
        std::vector<CrossPromoAdPosition> saved; ///< To show again after a full-screen promotion.

        void Remove(CrossPromoAdPosition position);
        void Clear();
    };

    static CrossPromoManager& EnsureInstance(App& app);
    void Initialize(std::string gameId, Action onReady);
    void HandleFirstDocument(const std::string& json, const Action& onReady);
    void ReadDocument(const std::string& json);
    void MarkInitialized();
    void FireLoadCallbacks();
    void FireLoadFailed(const std::string& reason);
    void StartPeriodicRefresh();
    Routine RefreshPeriodically();

    bool HasReadyAd(AdType type) const;

    /// With a selection key, the creative last picked for that key is passed over.
    AdPointer SelectAd(AdType type, const std::optional<std::string>& key = {});

    /// Stops the game and gives the creative to show, or answers `Error` and gives null.
    AdPointer BeginFullScreen(AdType type, std::string_view label, const ResultAction& onComplete);
    ResultAction FullScreenCompletion(ResultAction onComplete);
    void AnnounceImpression(const CrossPromoAd& ad, std::string_view label);
    void PauseGame();
    void ResumeGame();

    void ShowAt(Placements& placements, CrossPromoAdPosition position);
    AdPointer SelectAt(AdType type, CrossPromoAdPosition position);
    void Present(const CrossPromoAd& ad, CrossPromoAdPosition position);
    Routine RefreshAt(AdType type, CrossPromoAdPosition position, int intervalSeconds);

    std::string _gameId;
    CrossPromoConfig _config;
    bool _initialized = false;
    bool _initializing = false;
    bool _adCurrentlyShowing = false;

    std::optional<RemoteConfigFetcher> _configFetcher;
    std::optional<AssetCacheManager> _assetCache;
    std::optional<FrequencyCapTracker> _frequencyTracker;
    std::optional<CrossPromoAnalytics> _analytics;
    CrossPromoInterstitialAd _interstitialController;
    CrossPromoRewardedAd _rewardedController;
    CrossPromoAppOpenAd _appOpenController;
    Handle<UI::NativeAdOverlay> _overlay;
    Handle<UI::NativeBannerMrecView> _bannerMrecView;

    RoutineHandle _documentRefresh;
    Placements _banners{AdType::Banner};
    Placements _mrecs{AdType::Mrec};
    float _savedTimeScale = 0;
    bool _gamePaused = false;
    std::map<std::string, std::string> _lastShownAdId;
};

} // namespace Vantor::CrossPromo
