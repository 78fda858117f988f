/*
 * Builds the ad units from the configuration, starts the ad kit, and takes everything down again
 * at the end. OnCreate fills one manager for each configured format, and StartKit then waits for
 * the network before it initializes the kit. The kit's answer arrives in OnSdkInitialized, which
 * registers the ad callbacks and starts the routines for loading, ranking and polling. From then
 * on OnFrame publishes readiness to the shared flags. The lookups at the end return null for an
 * unknown format or id, and callers rely on that.
 */
#include "ads/qv_ads_applovin.h"

#include "ads/ad_rules.h"
#include "core/strings.h"
#include "services/device.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel {

namespace {

// Returns a pointer into the pool, good only while the pool is left unchanged, or null when the id
// is not there.
AdUnitState* FindIn(AdUnitPool& pool, const std::string& id) {
    const auto found = std::ranges::find(pool, id, &AdUnitState::adUnitId);
    return found != pool.end() ? &*found : nullptr;
}

/// Why the initial sequence leaves a format out at this level; empty when it loads it.
std::string_view InitialSkipLine(AdFormat format, int level) {
    if (level >= FirstLevelFor(format)) return {};
    switch (format) {
    case AdFormat::Interstitial:
        return "Initial load SKIP Interstitial - level < 3 (loads from level 3 onward).";
    case AdFormat::Rewarded: return "Initial load SKIP Rewarded - level < 4 (loads from level 4 onward).";
    case AdFormat::AppOpen:
        return "Initial load SKIP AppOpen - CurrentLevel < 10 (armed later via PreloadAppOpen).";
    default: return {};
    }
}

} // namespace

void QV_Ads_Applovin::OnCreate() {
    GetApp().targetFrameRate = 60;
    // When registration is refused the rest is left out, so this object has no managers and no
    // units.
    if (!Register()) return;
    GetObject().KeepAcrossScenes();
    sessionStartTime = Now();
    // Must come before InitializeAdManagers, which walks the map filled here.
    InitializeFormatConfigs();
    InitializeAdManagers();
}

void QV_Ads_Applovin::InitializeFormatConfigs() {
    // The map points at this object's own configurations, so they must not move while it is in
    // use.
    formatConfigs = {{AdFormat::Interstitial, &interstitialConfig},
                     {AdFormat::Rewarded, &rewardedConfig},
                     {AdFormat::Banner, &bannerConfig},
                     {AdFormat::MREC, &mrecConfig},
                     {AdFormat::AppOpen, &appOpenConfig}};
}

void QV_Ads_Applovin::InitializeAdManagers() {
    for (const auto& [format, config] : formatConfigs) {
        const std::size_t mainCount = config->GetCurrentPlatformIds().size();
        const std::size_t backfillCount = config->GetCurrentPlatformBackfillIds().size();
        // Without a single id the format gets no manager, and the lookups then treat it as
        // unavailable. Backfill ids alone are enough to get one.
        if (mainCount + backfillCount == 0) {
            LogWarning(fmt::format("No ad unit IDs configured for {}", NameOf(format)));
            continue;
        }
        adManagers.emplace(format, CreateFormatManager(*config, format));
        LogDebug(fmt::format("Initialized {} with {} main units and {} backfill units", NameOf(format),
                             mainCount, backfillCount));
    }
}

AdFormatManager QV_Ads_Applovin::CreateFormatManager(AdFormatConfiguration& config, AdFormat format) {
    return {.config = config,
            .format = format,
            .adUnits = CreatePool(config.GetCurrentPlatformIds(), format, false),
            .backfillUnits = CreatePool(config.GetCurrentPlatformBackfillIds(), format, true)};
}

// Makes one unit for each distinct id and uses the position in the list as its priority. The ids
// a, empty, b, a give two units: b with priority 2, and a with priority 3, since a repeated id
// takes its later position. Skipped entries still use up their index.
AdUnitPool QV_Ads_Applovin::CreatePool(const std::vector<std::string>& ids, AdFormat format,
                                       bool isBackfill) {
    AdUnitPool pool;
    for (int i = 0; i < std::ssize(ids); ++i) {
        if (ids[i].empty()) {
            LogWarning(fmt::format("Empty {}ad unit ID at index {} for {}", isBackfill ? "backfill " : "", i,
                                   NameOf(format)));
            continue;
        }
        AdUnitState* unit = FindIn(pool, ids[i]);
        if (!unit) unit = &pool.emplace_back(AdUnitState{.adUnitId = ids[i], .isBackfill = isBackfill});
        // The current rank starts out as the configured one and stays so until
        // ReorderAdUnitsByPerformance has enough impressions.
        unit->configPriority = unit->dynamicPriority = i;
    }
    return pool;
}

void QV_Ads_Applovin::OnFirstFrame() {
    Start(StartKit());
}

Routine QV_Ads_Applovin::StartKit() {
    // There is no time limit: while the network is unreachable, the kit is not started.
    co_await Until([this] { return GetApp().Service<Device>().IsNetworkReachable(); });
    // Starts the app-open gap from this moment, so an app-open ad requested through ShowAd has to
    // wait it out.
    lastAdShownTime = Now();
    CheckForPreviousSessionChurn();

    // Listening begins before Initialize, so the answer cannot be missed. The key, the logging and
    // the test devices are also set before that call.
    Kit().onInitialized.Listen(*this, std::bind_front(&QV_Ads_Applovin::OnSdkInitialized, this));
    Kit().SetSdkKey(sdkKey);
    Kit().SetVerboseLogging(debugSettings.enableVerboseLogging);
    if (testMode && !testDeviceIds.empty()) {
        Kit().SetTestDeviceIds(testDeviceIds);
        LogDebug(fmt::format("Test mode enabled with {} test devices", testDeviceIds.size()));
    }
    Kit().Initialize();
    LogDebug("Initializing SDK with all ad units");
}

void QV_Ads_Applovin::OnSdkInitialized(const AdKitConfiguration& sdkConfiguration) {
    GetApp().Shared<Flags>().isInitialized = true;
    LogDebug(fmt::format("SDK Initialized - Country: {}, Test Mode: {}", sdkConfiguration.CountryCode,
                         BoolText(sdkConfiguration.IsTestModeEnabled)));
    // A repeated answer sets the shared flag again but goes no further, so callbacks are not
    // registered twice and no second set of routines is started.
    if (std::exchange(sdkInitDone, true)) return;

    // Registered before the first load is started, so its result finds a listener.
    RegisterAllCallbacks();
    // The handles are kept so that OnDestroy can stop the routines.
    _initialLoad = Start(InitialAdLoadSequence());
    if (useSmartLoading) _priorityRefresh = Start(RefreshPriorities());
    _availabilityPoll = Start(PollAvailability());
    if (bannerConfig.showBannerFromStart) Start(ShowBannerAtStart());
}

Routine QV_Ads_Applovin::InitialAdLoadSequence() {
    co_await GameSeconds(0.5);
    // The loop keeps its place in `adManagers` across the waits, so no entry may be removed while
    // this runs.
    for (const auto& [format, manager] : adManagers) {
        if (!manager.config.autoLoadEnabled) continue;
        if (const auto skipLine = InitialSkipLine(format, CurrentLevel()); !skipLine.empty()) {
            LogDebug(skipLine);
            continue;
        }
        FillPools(format);
        // Spreads the loads out. With three formats to load they start after 0.5, 0.7 and 0.9
        // seconds, and the closing line follows at 1.1. A format that is left out adds no wait.
        co_await GameSeconds(0.2);
    }
    LogDebug("Initial ad load sequence completed");
}

Routine QV_Ads_Applovin::ShowBannerAtStart() {
    // Waits for the flag that OnFrame publishes. ShowAd still checks for removed ads, so the
    // banner may not appear even then.
    co_await Until([this] { return isBannerReady(GetApp()); });
    ShowAd(AdFormat::Banner, {}, "default", bannerConfig.defaultPosition);
}

void QV_Ads_Applovin::OnFrame() {
    // Copies the cached availability each frame, so the flags are no fresher than the last refresh
    // of it.
    Flags& flags = GetApp().Shared<Flags>();
    flags.isRewardedReady = IsAnyAdAvailable(AdFormat::Rewarded);
    flags.isAppopenReady = IsAnyAdAvailable(AdFormat::AppOpen);
    flags.isBannerReady = IsAnyAdAvailable(AdFormat::Banner);
    PollDebugToggle();
}

// The listener and the callbacks go first, so the kit does not call into this object while its
// routines are stopped and its views destroyed.
void QV_Ads_Applovin::OnDestroy() {
    Kit().onInitialized.Remove(*this);
    UnregisterAllCallbacks();
    _priorityRefresh.Stop();
    _initialLoad.Stop();
    _availabilityPoll.Stop();
    for (const auto& [format, manager] : adManagers) {
        // Only ad views have a view to destroy. Both pools are covered, since a backfill unit may
        // own one too.
        if (!IsAdView(format)) continue;
        for (const AdUnitPool* pool : {&manager.adUnits, &manager.backfillUnits})
            for (const AdUnitState& unit : *pool) Kit().DestroyView(format, unit.adUnitId);
    }
    LogDebug("AppLovinMaxMultiIDManager destroyed and cleaned up");
}

int QV_Ads_Applovin::CurrentLevel() const {
    return GetApp().prefs.GetInt("CurrentLevel");
}

const AdFormatManager* QV_Ads_Applovin::Manager(AdFormat format) const {
    return adManagers.contains(format) ? &adManagers.at(format) : nullptr;
}

AdFormatManager* QV_Ads_Applovin::FindManager(AdFormat format) {
    return adManagers.contains(format) ? &adManagers.at(format) : nullptr;
}

AdUnitState* QV_Ads_Applovin::FindUnit(AdFormat format, UnitId id) {
    AdFormatManager* manager = FindManager(format);
    return manager ? GetAdUnitState(*manager, id) : nullptr;
}

// An id listed in both pools gives its main unit, so revenue reported for it counts as main.
AdUnitState* QV_Ads_Applovin::GetAdUnitState(AdFormatManager& manager, UnitId id) {
    AdUnitState* main = FindIn(manager.adUnits, id);
    return main ? main : FindIn(manager.backfillUnits, id);
}

} // namespace Vantor::Nimbrel
