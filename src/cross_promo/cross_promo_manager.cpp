// Start-up, the document and its refresh.
#include "cross_promo/cross_promo_manager.h"

#include "core/log.h"
#include "cross_promo/config/config_parser.h"
#include "cross_promo/ui/native_ad_overlay.h"
#include "cross_promo/ui/native_banner_mrec_view.h"
#include "cross_promo/utils/cross_promo_logger.h"
#include "cross_promo/utils/platform_util.h"

namespace Vantor::CrossPromo {
namespace {

constexpr AdType AllTypes[] = {AdType::Interstitial, AdType::Rewarded, AdType::Banner, AdType::Mrec};

// Kept with the app and not with the manager, so that listeners can subscribe without one.
struct Events {
    Event<AdType> loaded;
    Event<AdType, const std::string&> loadFailed;
    Event<const std::string&, AdType> impression;
};

} // namespace

Event<AdType>& CrossPromoManager::OnAdLoaded(App& app) {
    return app.Shared<Events>().loaded;
}

Event<AdType, const std::string&>& CrossPromoManager::OnAdLoadFailed(App& app) {
    return app.Shared<Events>().loadFailed;
}

Event<const std::string&, AdType>& CrossPromoManager::OnAdImpression(App& app) {
    return app.Shared<Events>().impression;
}

void CrossPromoManager::OnCreate() {
    // Only the instance that `Register` accepts is kept when the scene changes.
    if (Register()) GetObject().KeepAcrossScenes();
}

CrossPromoManager& CrossPromoManager::EnsureInstance(App& app) {
    return FindOrCreate(app, "CrossPromoManager");
}

void CrossPromoManager::Init(App& app, std::string gameId, Action onReady) {
    EnsureInstance(app).Initialize(std::move(gameId), std::move(onReady));
}

void CrossPromoManager::Init(App& app, Action onReady) {
    Init(app, PlatformUtil::PackageIdentifier, std::move(onReady));
}

void CrossPromoManager::Initialize(std::string gameId, Action onReady) {
    if (_initialized) return RunIfSet(onReady);
    // Tests and sets the flag in one step, so a second call during start-up cannot build the parts
    // again.
    if (std::exchange(_initializing, true)) return;

    App& app = GetApp();
    _gameId = std::move(gameId);
    // All the parts must exist before `FetchConfig`, which may answer inside the call and lead
    // straight to `_assetCache`.
    _configFetcher.emplace(app, DocumentKey);
    _assetCache.emplace(app);
    _frequencyTracker.emplace(app);
    _analytics.emplace(app);
    _overlay = UI::NativeAdOverlay::Create(app);
    _bannerMrecView = UI::NativeBannerMrecView::Create(app);

    _frequencyTracker->ResetDailyCountsIfNeeded();
    _configFetcher->FetchConfig(
        *this, [this, onReady](const std::string& json) { HandleFirstDocument(json, onReady); });
}

void CrossPromoManager::HandleFirstDocument(const std::string& json, const Action& onReady) {
    ReadDocument(json);
    // Being disabled still completes the start-up: `onReady` runs and later calls to
    // `ForceRefreshConfig` are accepted. The periodic refresh is not started, though.
    if (!_config.Enabled) {
        MarkInitialized();
        FireLoadFailed(json.empty() ? "No config available" : "Disabled via config");
        return RunIfSet(onReady);
    }

    CrossPromoLogger::DebugLogging(GetApp()) = _config.EnableDebugLogging;
    _assetCache->PreloadAssets(*this, _config.AllAds, 0, _config, [this, onReady] {
        // Must come before the events, because `HasReadyAd` answers false until then and each type
        // with creatives would be reported as failed. Listeners that ask whether an ad is ready
        // also get the true answer.
        MarkInitialized();
        FireLoadCallbacks();
        RunIfSet(onReady);
        StartPeriodicRefresh();
    });
}

// Replaces the whole configuration, creatives included. One that is on screen lives on through its
// shared pointer.
void CrossPromoManager::ReadDocument(const std::string& json) {
    _config = ConfigParser::Parse(json, _gameId, GetApp().clock.UtcNow());
}

void CrossPromoManager::MarkInitialized() {
    _initialized = true;
    _initializing = false;
}

// A type for which the document has no creatives raises neither event.
void CrossPromoManager::FireLoadCallbacks() {
    App& app = GetApp();
    for (const AdType type : AllTypes) {
        if (HasReadyAd(type)) {
            CrossPromoLogger::Log(app, fmt::format("OnAdLoaded: {}", NameOf(type)));
            OnAdLoaded(app).Raise(type);
        } else if (std::ranges::count(_config.AllAds, type, &CrossPromoAd::AdType) > 0) {
            CrossPromoLogger::Log(app, fmt::format("OnAdLoadFailed: {} (assets not ready)", NameOf(type)));
            OnAdLoadFailed(app).Raise(type, "Assets failed to download");
        }
    }
}

void CrossPromoManager::FireLoadFailed(const std::string& reason) {
    for (const AdType type : AllTypes) {
        CrossPromoLogger::Log(GetApp(), fmt::format("OnAdLoadFailed: {} ({})", NameOf(type), reason));
        OnAdLoadFailed(GetApp()).Raise(type, reason);
    }
}

// Success means that there was a text to use, not that it is new: after a failed fetch the fetcher
// answers with the last one it had. With no text at all, the present configuration stays.
void CrossPromoManager::ForceRefreshConfig(std::function<void(bool)> onComplete) {
    if (!_initialized) return RunIfSet(onComplete, false);

    _configFetcher->FetchConfig(*this, [this, onComplete](const std::string& json) {
        if (json.empty()) return RunIfSet(onComplete, false);
        ReadDocument(json);
        // Parsing made new creatives with no cached paths and `AssetsReady` false, so the preload
        // has to run again even for media that was fetched before.
        _assetCache->PreloadAssets(*this, _config.AllAds, 0, _config,
                                   [onComplete] { RunIfSet(onComplete, true); });
    });
}

void CrossPromoManager::StartPeriodicRefresh() {
    // Stops an earlier routine first, so that two never refresh side by side.
    _documentRefresh.Stop();
    _documentRefresh = Start(RefreshPeriodically());
}

Routine CrossPromoManager::RefreshPeriodically() {
    // The interval is read again on each turn. A refreshed document can therefore change the next
    // wait, and one that sets 0 or less ends the loop.
    while (_config.FetchIntervalSeconds > 0) {
        co_await GameSeconds(_config.FetchIntervalSeconds);
        // The refresh is not made up afterwards; it waits for another full interval.
        if (_adCurrentlyShowing) continue;

        // Shared with the callback, which may run after this routine has been stopped and its
        // locals are gone. Waiting for the flag keeps one refresh from overlapping the next.
        const auto isDone = std::make_shared<bool>(false);
        ForceRefreshConfig([isDone](bool) { *isDone = true; });
        while (!*isDone) co_await NextFrame();
    }
}

} // namespace Vantor::CrossPromo
