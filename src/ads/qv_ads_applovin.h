#pragma once

#include "ads/ad_records.h"
#include "core/json.h"
#include "engine/gui/gui.h"
#include "engine/scene/single.h"

#include <set>

namespace Vantor::Nimbrel {

/// The ad mediation manager: keeps a main and a backfill pool loaded for each format, shows the best ready
/// unit, and reports what it earned. Its sources are `mediation_*.cpp`, one for each section below. It
/// waits in game time, and treats a format with no unit ids as never available.
class QV_Ads_Applovin final : public Single<QV_Ads_Applovin> {
public:
    using AdFormat = Nimbrel::AdFormat;
    using Callback = std::function<void()>;
    using UnitId = const std::string&;

    std::string sdkKey = "YOUR_SDK_KEY_HERE"; ///< A secret: never logged or exported in clear.
    bool testMode = true;
    std::vector<std::string> testDeviceIds;
    AdFormatConfiguration interstitialConfig;
    AdFormatConfiguration rewardedConfig;
    BannerConfiguration bannerConfig;
    MRECConfiguration mrecConfig;
    AdFormatConfiguration appOpenConfig;
    int globalMaxConcurrentLoads = 5;
    int maxRetryAttempts = 6;
    float minRetryDelay = 1;
    float eCpmUpdateInterval = 300;
    bool useSmartLoading = true;
    DebugSettings debugSettings;
    float sizeMultiplier = 1; ///< The tester's size factor for the debug panel.

    static bool isInitialized(App& app) { return app.Shared<Flags>().isInitialized; }

    /// Availability as of this frame's update.
    static bool isRewardedReady(App& app) { return app.Shared<Flags>().isRewardedReady; }
    static bool isAppopenReady(App& app) { return app.Shared<Flags>().isAppopenReady; }
    static bool isBannerReady(App& app) { return app.Shared<Flags>().isBannerReady; }

    /// Reads a cache, which may be a second behind the kit.
    bool IsAnyAdAvailable(AdFormat format) const;
    std::map<AdFormat, bool> GetAllAdAvailability() const;

    /// The mean over the main units that have earned anything.
    float GetEstimatedEcpm(AdFormat format) const;

    /// Each does nothing while its format is available.
    void PreloadInterstitial();
    void PreloadRewarded();
    void PreloadAppOpen();

    /// An interstitial's `onComplete` runs exactly once, whether or not an ad showed; a rewarded ad's only
    /// when the reward was earned. Other formats ignore it. While an ad is showing or being delivered, a
    /// second interstitial request completes at once and a second rewarded one is ignored.
    void ShowAd(AdFormat format, Callback onComplete = {}, const std::string& placement = "default",
                AdViewPosition bannerPos = AdViewPosition::BottomCenter,
                AdViewPosition mrecPos = AdViewPosition::Centered);

    /// A rewarded `ShowAd` that also calls `onEarned` as soon as the kit reports the reward, while the ad may
    /// still be on screen, so that the caller can keep what it owes the player until `onComplete` pays it.
    void ShowRewardedAd(Callback onComplete, Callback onEarned, const std::string& placement);

    /// Subject to none of the rules of `ShowAd`.
    void ShowAppopenOnLoading();
    void ResetAppopenTime();

    /// Deliver the stored rewarded or interstitial callback, five frames from now.
    void RewardPlayer();
    void RewardPlayerI();

    void ShowBanner(AdViewPosition position);
    void HideBanner();
    void ShowDualBanners();
    void ShowMRec(AdViewPosition position);
    void HideMRec();

    void LogDebug(std::string_view message);
    void LogWarning(std::string_view message);
    void LogError(std::string_view message);
    void ShowMediationDebugger();
    void ExportDebugLogs();
    std::string GetDebugInfo() const;

    /// Null for a format with no unit ids.
    const AdFormatManager* Manager(AdFormat format) const;
    const PerformanceMetrics& Metrics() const { return performanceMetrics; }
    int GlobalConcurrentLoads() const { return globalConcurrentLoads; }
    const std::string& DebugLog() const { return debugLog; }

    /// What the player did after the last ad that has been judged; null before. It is sent nowhere.
    const Json& LastPostAdBehavior() const { return _lastPostAdBehavior; }

private:
    struct Flags {
        bool isInitialized = false, isRewardedReady = false, isAppopenReady = false, isBannerReady = false;
    };

    // Start-up and teardown.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void InitializeFormatConfigs();
    void InitializeAdManagers();
    AdFormatManager CreateFormatManager(AdFormatConfiguration& config, AdFormat format);
    AdUnitPool CreatePool(const std::vector<std::string>& ids, AdFormat format, bool isBackfill);
    Routine StartKit();
    void OnSdkInitialized(const AdKitConfiguration& sdkConfiguration);
    Routine InitialAdLoadSequence();
    Routine ShowBannerAtStart();

    AdKit& Kit() const { return GetApp().Service<AdKit>(); }
    double Now() const { return GetApp().clock.GameTime(); }
    int CurrentLevel() const;
    AdFormatManager* FindManager(AdFormat format);
    AdUnitState* FindUnit(AdFormat format, UnitId id);
    static AdUnitState* GetAdUnitState(AdFormatManager& manager, UnitId id);

    std::map<AdFormat, AdFormatManager> adManagers;
    std::map<AdFormat, AdFormatConfiguration*> formatConfigs;
    PerformanceMetrics performanceMetrics;
    double sessionStartTime = 0;
    bool sdkInitDone = false;
    RoutineHandle _initialLoad, _priorityRefresh, _availabilityPoll;

    // Loading.
    void LoadAd(AdFormat format, UnitId id, bool bypassLimits);
    void EnqueueAdLoad(AdFormat format, UnitId id);
    void ProcessLoadQueue(AdFormat format);
    void LoadTopPriorityAds(AdFormat format, int count);
    void LoadAllBackfillAds(AdFormat format);
    void LoadAllBackfillAdsImmediately(AdFormat format);
    void TryBackfillLoad(AdFormat format);
    void FillPools(AdFormat format);
    void LoadEverything(AdFormat format);
    void Preload(AdFormat format, bool isReady, std::string_view reason = {});
    void FinishLoad(AdFormat format, AdUnitState& unit);
    void HandleAdLoaded(AdFormat format, UnitId id, const AdInfo& info);
    void HandleAdLoadFailed(AdFormat format, UnitId id, const AdError& error);
    void HandleAdHidden(AdFormat format, UnitId id);
    /// Marks a full-screen unit that the kit has spent as not ready, loads it again and tops up its pool.
    /// False when the manager does not hold the unit.
    bool ReloadSpentUnit(AdFormat format, UnitId id);
    Routine RetryLoadWithExponentialBackoff(AdFormat format, std::string id);

    std::set<std::string> activeAdUnits;
    int globalConcurrentLoads = 0;

    // Availability, ranking and revenue.
    bool IsAdReady(AdFormat format, UnitId id);
    void UpdateAdAvailability(AdFormat format);
    void UpdateAllAdAvailability();
    Routine PollAvailability();
    float GetEffectivePriority(const AdUnitState& unit) const;
    const AdUnitState* GetBestAvailableUnit(AdFormat format);
    void ReorderAdUnitsByPerformance(AdFormatManager& manager);
    Routine RefreshPriorities();
    void UpdateAdUnitRevenue(UnitId id, const AdInfo& info);
    void ReportAdRevenueOnFacebook(const AdInfo& adInfo);

    // Showing full-screen ads.
    void OnPause(bool isPaused) override;
    void ShowAppOpenOnResume();
    void ReportAvailability(AdFormat format, const std::string& placement);
    void ShowBestAvailableAd(AdFormat format, const std::string& placement);
    void ShowAd(const AdUnitState& unit, AdFormat format, const std::string& placement);
    void OnNoAdAvailable(AdFormat format);
    bool IsBusy(AdFormat format) const;
    void CompleteInterstitial();
    Routine Reward();
    Routine RewardI();

    Callback interCallback, rewardedCallBack;
    Callback _onRewardEarned; // of the rewarded request whose ad is on screen
    bool rewardReceived = false;
    bool rewardRoutineInFlight = false;
    double lastAdShownTime = 0;
    bool _isInterstitialOpen = false; // from the show until its completion is delivered
    bool _isRewardedOpen = false;     // from the show until it closes or fails

    // Banners and medium rectangles.
    void EnsureBannerCreated(UnitId id, AdViewPosition position, bool adaptive);
    void EnsureMRecCreated(UnitId id, AdViewPosition position);
    void PresentView(AdFormat format, UnitId id, AdViewPosition position, bool adaptive = true);
    bool ShowBestView(AdFormat format, AdViewPosition position);
    void HideActiveView(AdFormat format);
    void CreateAndShowDualBanner(UnitId id, AdViewPosition position);
    bool TryUpgradeActiveView(AdFormat format, UnitId newId, AdViewPosition position);
    bool TryUpgradeActiveBanner(UnitId newlyLoadedAdUnitId);
    bool TryUpgradeActiveMRec(UnitId newlyLoadedAdUnitId);

    std::set<std::string> createdBannerUnits, createdMRecUnits;
    std::vector<std::string> dualActiveBannerIds;
    bool bannerVisible = false, mrecVisible = false;
    AdViewPosition lastBannerPosition = AdViewPosition::BottomCenter;
    AdViewPosition lastMrecPosition = AdViewPosition::Centered;

    // The kit's events.
    void RegisterAllCallbacks();
    void RegisterCallbacksForFormat(AdFormat format);
    void UnregisterAllCallbacks();
    void UnregisterCallbacksForFormat(AdFormat format);
    void HandleDisplayed(AdFormat format, UnitId id);
    void HandleDisplayFailed(AdFormat format, UnitId id, const AdError& error);
    void HandleClicked(AdFormat format, UnitId id, const AdInfo& info);
    void HandleRevenuePaid(AdFormat format, UnitId id, const AdInfo& info);
    void TrackAdClick(const AdInfo& info, UnitId id);

    void OnInterstitialLoaded(UnitId id, const AdInfo& info);
    void OnInterstitialLoadFailed(UnitId id, const AdError& error);
    void OnInterstitialDisplayed(UnitId id, const AdInfo& info);
    void OnInterstitialDisplayFailed(UnitId id, const AdError& error);
    void OnInterstitialHidden(UnitId id, const AdInfo& info);
    void OnInterstitialClicked(UnitId id, const AdInfo& info);
    void OnInterstitialRevenuePaid(UnitId id, const AdInfo& info);

    void OnRewardedLoaded(UnitId id, const AdInfo& info);
    void OnRewardedLoadFailed(UnitId id, const AdError& error);
    void OnRewardedDisplayed(UnitId id, const AdInfo& info);
    void OnRewardedDisplayFailed(UnitId id, const AdError& error);
    void OnRewardedHidden(UnitId id, const AdInfo& info);
    void OnRewardedClicked(UnitId id, const AdInfo& info);
    void OnRewardedRevenuePaid(UnitId id, const AdInfo& info);
    void OnRewardReceived(UnitId id, const AdReward& reward);

    void OnBannerLoaded(UnitId id, const AdInfo& info);
    void OnBannerLoadFailed(UnitId id, const AdError& error);
    void OnBannerClicked(UnitId id, const AdInfo& info);
    void OnBannerRevenuePaid(UnitId id, const AdInfo& info);
    void OnBannerExpanded(UnitId id, const AdInfo& info);
    void OnBannerCollapsed(UnitId id, const AdInfo& info);

    void OnMrecLoaded(UnitId id, const AdInfo& info);
    void OnMrecLoadFailed(UnitId id, const AdError& error);
    void OnMrecClicked(UnitId id, const AdInfo& info);
    void OnMrecRevenuePaid(UnitId id, const AdInfo& info);

    void OnAppOpenLoaded(UnitId id, const AdInfo& info);
    void OnAppOpenLoadFailed(UnitId id, const AdError& error);
    void OnAppOpenDisplayed(UnitId id, const AdInfo& info);
    void OnAppOpenDisplayFailed(UnitId id, const AdError& error);
    void OnAppOpenHidden(UnitId id, const AdInfo& info);
    void OnAppOpenClicked(UnitId id, const AdInfo& info);
    void OnAppOpenRevenuePaid(UnitId id, const AdInfo& info);

    bool callbacksRegistered = false;

    // The exit watch: warns when the player leaves right after an ad.
    void OnFocus(bool hasFocus) override;
    void TrackPostAdBehavior(const AdInfo& adInfo);
    Routine MonitorUserChurn(std::string creativeId, AdInfo adInfo);
    void ClassifyExit(const AdInfo& adInfo, std::string_view behavior, int windowSeconds);
    void CheckForPostAdChurn();
    void CheckForPreviousSessionChurn();

    std::map<std::string, LocalTime> lastAdShownInfo;
    RoutineHandle churnDetectionRoutine;
    Json _lastPostAdBehavior;

    // The log and its export.
    void AppendToLog(std::string_view label, std::string_view message);
    std::string SessionDurationLine() const;

    std::string debugLog;

    // The debug panel.
    void OnGui(Gui& gui) override;
    void PollDebugToggle();
    void InitializeGUIStyles();
    void UpdateDebugWindowPosition();
    void DrawDebugWindow(Gui& gui);
    void DrawSizeRow(Gui& gui);
    void DrawSection(Gui& gui, const std::string& title, std::initializer_list<std::string> lines = {}) const;
    void DrawOverviewTab(Gui& gui) const;
    void DrawFormatTab(Gui& gui, AdFormat format);
    void DrawAdUnitInfo(Gui& gui, const AdUnitState& unit) const;
    void DrawLogsTab(Gui& gui) const;

    const std::array<std::string, 7> debugTabNames{"Overview", "Interstitial", "Rewarded", "Banner",
                                                   "MREC",     "AppOpen",      "Logs"};
    bool showDebugPanel = true;
    bool debugWindowInitialized = false;
    bool guiStylesInitialized = false;
    GuiRect debugWindowRect; // in screen pixels
    Vec2 debugScrollPosition{0};
    int selectedDebugTab = 0;
    float uiScale = 1;
    GuiStyle boldLabelStyle, richTextStyle, scaledLabelStyle, scaledButtonStyle;
};

} // namespace Vantor::Nimbrel
