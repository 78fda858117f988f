/*
 * Moves ad units through idle, loading and ready, and refills the pools after a failure or a show.
 * Normal requests enter a queue for each format, and ProcessLoadQueue starts them while both the
 * format's cap and the global cap have room. Urgent backfill loads skip the queue and the caps.
 * Each kit result goes through FinishLoad, which frees any slot held, and then the queue is run
 * again so that the slot is reused. Failed units come back after a growing delay, and spent units
 * are queued again at once.
 */
#include "ads/qv_ads_applovin.h"

#include "ads/ad_rules.h"
#include "measurement/qv_core.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel {

namespace {

constexpr std::size_t LoadHistoryLength = 100;

// A snapshot: units may start loading while the caller walks the list, so LoadAd checks again. The
// pointers refer to the pool itself.
std::vector<const AdUnitState*> IdleUnits(const AdUnitPool& pool) {
    std::vector<const AdUnitState*> idle;
    for (const AdUnitState& unit : pool)
        if (unit.IsIdle()) idle.push_back(&unit);
    return idle;
}

} // namespace

void QV_Ads_Applovin::LoadAd(AdFormat format, UnitId id, bool bypassLimits) {
    AdUnitState* unit = FindUnit(format, id);
    // Unknown, loading and ready units are all ignored, so a stale or repeated request costs
    // nothing.
    if (!unit || !unit->IsIdle()) return;
    AdFormatManager& manager = adManagers.at(format);

    // All bookkeeping comes before the kit is called, so a result that arrived during the call
    // would find the load recorded.
    unit->isLoading = true;
    unit->loadStartTime = Now();
    // Remembers whether this load took slots, so that FinishLoad gives back exactly what was
    // taken.
    unit->didIncrementCounters = !bypassLimits;
    if (!bypassLimits) {
        ++globalConcurrentLoads;
        ++manager.concurrentLoads;
    }
    ++manager.totalLoadAttempts;
    if (activeAdUnits.insert(id).second) LogDebug("Now tracking ad unit: " + id);

    switch (format) {
    // Banners and MRECs load by way of their on-screen view; the other formats ask the kit
    // directly.
    case AdFormat::Banner: EnsureBannerCreated(id, bannerConfig.defaultPosition, true); break;
    case AdFormat::MREC: EnsureMRecCreated(id, mrecConfig.defaultPosition); break;
    default: Kit().Load(format, id);
    }

    manager.loadHistory.push_back(
        fmt::format("{} - Loading {}", FormatTime("%H:%M:%S", GetApp().clock.LocalNow()), id));
    if (manager.loadHistory.size() > LoadHistoryLength) manager.loadHistory.pop_front();
    LogDebug(fmt::format("Loading {} ad: {} (Concurrent: {}/{}, Global: {}/{})", NameOf(format), id,
                         manager.concurrentLoads, manager.config.maxConcurrentLoads, globalConcurrentLoads,
                         globalMaxConcurrentLoads));
}

void QV_Ads_Applovin::EnqueueAdLoad(AdFormat format, UnitId id) {
    AdFormatManager* manager = FindManager(format);
    // An id waits in the queue at most once. Whether the unit is idle is not checked here but when
    // it is taken out.
    if (!manager || std::ranges::count(manager->loadQueue, id) > 0) return;
    manager->loadQueue.push_back(id);
    LogDebug(fmt::format("Enqueued {} ad for loading: {}", NameOf(format), id));
}

void QV_Ads_Applovin::ProcessLoadQueue(AdFormat format) {
    AdFormatManager* manager = FindManager(format);
    // LoadAd raises both counts, so the caps are tested again before each start. With a cap of 3,
    // two loads running and four ids queued, one starts and three wait. An id whose unit is no
    // longer idle is dropped without using a slot.
    while (manager && !manager->loadQueue.empty() &&
           manager->concurrentLoads < manager->config.maxConcurrentLoads &&
           globalConcurrentLoads < globalMaxConcurrentLoads) {
        // Taken out before the pop, which destroys the queue's own string.
        const std::string id = std::move(manager->loadQueue.front());
        manager->loadQueue.pop_front();
        LoadAd(format, id, false);
    }
}

void QV_Ads_Applovin::LoadTopPriorityAds(AdFormat format, int count) {
    const AdFormatManager* manager = Manager(format);
    if (!manager) return;
    auto idle = IdleUnits(manager->adUnits);
    std::ranges::stable_sort(idle, {}, [now = GetApp().clock.LocalNow()](const AdUnitState* unit) {
        // Fewest failures come first, and the score only breaks ties; it is negated because the
        // sort is ascending. A unit with no failures and score 0.3 goes before one with a single
        // failure and score 0.8. Full ties keep the configured order.
        return std::pair(unit->failureCount, -UnitScore(*unit, now));
    });
    // Units already queued are still idle, so they use up part of count without being queued
    // twice.
    for (int i = 0; i < count && i < std::ssize(idle); ++i) EnqueueAdLoad(format, idle[i]->adUnitId);
    ProcessLoadQueue(format);
}

void QV_Ads_Applovin::LoadAllBackfillAds(AdFormat format) {
    const AdFormatManager* manager = Manager(format);
    if (!manager) return;
    for (const AdUnitState* unit : IdleUnits(manager->backfillUnits)) EnqueueAdLoad(format, unit->adUnitId);
    ProcessLoadQueue(format);
}

void QV_Ads_Applovin::LoadAllBackfillAdsImmediately(AdFormat format) {
    const AdFormatManager* manager = Manager(format);
    if (!manager) return;
    for (const AdUnitState* unit : IdleUnits(manager->backfillUnits)) {
        LoadAd(format, unit->adUnitId, true);
        LogDebug("Loading backfill ad immediately: " + unit->adUnitId);
    }
}

void QV_Ads_Applovin::TryBackfillLoad(AdFormat format) {
    const AdFormatManager* manager = Manager(format);
    if (!manager) return;
    const auto idle = IdleUnits(manager->backfillUnits);
    if (idle.empty()) return;
    // The minimum needs a non-empty list, hence the return above. Among equals the first
    // configured unit wins.
    const std::string& id = std::ranges::min(idle, {}, &AdUnitState::failureCount)->adUnitId;
    LoadAd(format, id, true);
    LogDebug(fmt::format("Attempting backfill load for {}: {}", NameOf(format), id));
}

/// Ahead of need: the whole backfill pool outside the caps, and the usual number of main units.
void QV_Ads_Applovin::FillPools(AdFormat format) {
    // Backfill takes no slots, so running it first leaves the caps free for the main units.
    LoadAllBackfillAdsImmediately(format);
    LoadTopPriorityAds(format, formatConfigs.at(format)->initialLoadCount);
}

/// When an ad is wanted now: more units than usual, within the caps.
void QV_Ads_Applovin::LoadEverything(AdFormat format) {
    LoadTopPriorityAds(format, 5);
    LoadAllBackfillAds(format);
}

void QV_Ads_Applovin::PreloadInterstitial() {
    Preload(AdFormat::Interstitial, IsAnyAdAvailable(AdFormat::Interstitial));
}

void QV_Ads_Applovin::PreloadRewarded() {
    Preload(AdFormat::Rewarded, isRewardedReady(GetApp()));
}

void QV_Ads_Applovin::PreloadAppOpen() {
    Preload(AdFormat::AppOpen, IsAnyAdAvailable(AdFormat::AppOpen), " (level 10 reached)");
}

void QV_Ads_Applovin::Preload(AdFormat format, bool isReady, std::string_view reason) {
    const std::string outcome = isReady
                                    ? fmt::format("skipped, {} already ready", NameOf(format))
                                    : fmt::format("{} not ready, starting load{}", NameOf(format), reason);
    QV::QV_Core::Log(GetApp(), fmt::format("[QV_Ads_Applovin] Preload{}() -> {}.", NameOf(format), outcome));
    // One ready ad is enough to skip the whole refill, even if other units are idle.
    if (!isReady) FillPools(format);
}

void QV_Ads_Applovin::FinishLoad(AdFormat format, AdUnitState& unit) {
    unit.isLoading = false;
    // The flag is cleared as it is read, so a second event for the same load cannot lower the
    // counts twice. Loads outside the caps stop here.
    if (!std::exchange(unit.didIncrementCounters, false)) return;
    --adManagers.at(format).concurrentLoads;
    --globalConcurrentLoads;
}

void QV_Ads_Applovin::HandleAdLoaded(AdFormat format, UnitId id, const AdInfo& info) {
    AdUnitState* unit = FindUnit(format, id);
    if (!unit) return;
    FinishLoad(format, *unit);
    const auto duration = static_cast<float>(Now() - unit->loadStartTime);
    unit->isReady = true;
    unit->lastAdInfo = info;
    unit->lastLoadDuration = duration;
    unit->retryAttempt = 0;

    adManagers.at(format).totalLoadTime += duration;
    PerformanceMetrics& metrics = performanceMetrics;
    ++metrics.totalAdsLoaded;
    metrics.loadTimesByUnit[id] = duration;
    // A running mean: an average of 2s over three loads and a fourth of 6s give 2 + 4 / 4 = 3s.
    // The total was raised above, so the divisor is at least 1.
    metrics.averageLoadTime +=
        (duration - metrics.averageLoadTime) / static_cast<float>(metrics.totalAdsLoaded);

    UpdateAdAvailability(format);
    // FinishLoad has freed a slot by now, so a waiting unit can start.
    ProcessLoadQueue(format);
    if (format == AdFormat::MREC) TryUpgradeActiveMRec(id);
    if (format == AdFormat::Banner) TryUpgradeActiveBanner(id);
    if (debugSettings.logLoadTimes)
        LogDebug(fmt::format("{} loaded: {} in {:.2f}s (Network: {})", NameOf(format), id, duration,
                             info.NetworkName));
}

void QV_Ads_Applovin::HandleAdLoadFailed(AdFormat format, UnitId id, const AdError& error) {
    AdUnitState* unit = FindUnit(format, id);
    if (!unit) return;
    FinishLoad(format, *unit);
    unit->lastError = error.Message;
    ++unit->failureCount;
    ++performanceMetrics.totalAdsFailed;
    LogError(
        fmt::format("{} load failed: {} - {} (Code: {})", NameOf(format), id, error.Message, error.Code));

    // A retry holds no slot while it waits. The attempt count returns to 0 on a successful load,
    // so a unit past the limit gets no further timed retries before then.
    if (unit->retryAttempt < maxRetryAttempts) {
        Start(RetryLoadWithExponentialBackoff(format, id));
    } else {
        LogWarning("Max retry attempts reached for " + id);
        // Only a main unit falls back on backfill; a failing backfill unit does not set off
        // another.
        if (!unit->isBackfill) TryBackfillLoad(format);
    }
    ProcessLoadQueue(format);
}

Routine QV_Ads_Applovin::RetryLoadWithExponentialBackoff(AdFormat format, std::string id) {
    AdUnitState* unit = FindUnit(format, id);
    if (!unit) co_return;
    // The delay uses the count before it is raised: the third retry has two behind it and waits
    // 4s, or minRetryDelay if that is longer.
    const float delay = RetryDelay(unit->retryAttempt++, minRetryDelay);
    LogDebug(fmt::format("Retrying {} load for {} in {}s (Attempt {}/{})", NameOf(format), id, delay,
                         unit->retryAttempt, maxRetryAttempts));
    co_await GameSeconds(delay);
    // Something else may have loaded the unit during the wait. The pointer still holds, since
    // pools keep their size.
    if (!unit->IsIdle()) co_return;
    EnqueueAdLoad(format, id);
    ProcessLoadQueue(format);
}

void QV_Ads_Applovin::HandleAdHidden(AdFormat format, UnitId id) {
    if (ReloadSpentUnit(format, id)) LogDebug(fmt::format("{} hidden: {}", NameOf(format), id));
}

bool QV_Ads_Applovin::ReloadSpentUnit(AdFormat format, UnitId id) {
    AdUnitState* unit = FindUnit(format, id);
    if (!unit) return false;
    // Must come first: LoadAd refuses a unit that is still marked ready, and the availability
    // update should see the ad as gone.
    unit->isReady = false;
    UpdateAdAvailability(format);
    EnqueueAdLoad(format, id);
    ProcessLoadQueue(format);

    // Then tops up the main pool, as other units may be idle too. A spent backfill unit only
    // reloads itself.
    if (!unit->isBackfill) {
        const AdFormatManager& manager = adManagers.at(format);
        const auto ready = std::ranges::count_if(manager.adUnits, &AdUnitState::isReady);
        const auto loading = std::ranges::count_if(manager.adUnits, &AdUnitState::isLoading);
        const int target = manager.config.initialLoadCount;
        // The unit just reloaded already counts as loading if it got a slot. With a target of 3,
        // one ready and one loading, one more is needed; a surplus makes this negative.
        const int need = static_cast<int>(target - ready - loading);
        const std::string pool = fmt::format("Ready={}, Loading={}, Target={}", ready, loading, target);
        if (need < 1) {
            LogDebug("Pool sufficient: " + pool);
        } else {
            LogDebug(fmt::format("Pool maintenance: {}, Loading {} more", pool, need));
            LoadTopPriorityAds(format, need);
        }
    }
    return true;
}

} // namespace Vantor::Nimbrel
