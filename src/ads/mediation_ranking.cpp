/*
 * Tracks which formats have an ad ready, what each unit earns, and which unit should be shown
 * next. A poll refreshes a cached availability flag for each format, and IsAnyAdAvailable reads
 * that flag instead of asking the kit. Revenue reports feed the unit's own figures and the session
 * metrics, from which a second routine ranks the main units. The choice of a unit scores the ready
 * ones afresh and turns to the backfill pool only when no main unit is ready.
 */
#include "ads/qv_ads_applovin.h"

#include "ads/ad_rules.h"
#include "measurement/qv_analytics.h"
#include "publisher_sdk/max_revenue_extensions.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel {

namespace {

/// With fewer, the earnings say too little to rank by.
constexpr int ImpressionsToReorder = 10;

} // namespace

// The flag can be up to about a second old when only PollAvailability refreshes it, so a caller
// that needs the present state of a unit should use IsAdReady.
bool QV_Ads_Applovin::IsAnyAdAvailable(AdFormat format) const {
    const AdFormatManager* manager = Manager(format);
    return isInitialized(GetApp()) && manager && manager->config.isAdAvailable;
}

std::map<AdFormat, bool> QV_Ads_Applovin::GetAllAdAvailability() const {
    std::map<AdFormat, bool> availability;
    for (const AdFormat format : AllAdKinds) availability[format] = IsAnyAdAvailable(format);
    return availability;
}

bool QV_Ads_Applovin::IsAdReady(AdFormat format, UnitId id) {
    // For ad views the unit's own `isReady` flag decides; for the other formats the kit is asked
    // directly.
    if (!IsAdView(format)) return Kit().IsReady(format, id);
    const AdUnitState* unit = FindUnit(format, id);
    return unit && unit->isReady;
}

void QV_Ads_Applovin::UpdateAdAvailability(AdFormat format) {
    AdFormatManager* manager = FindManager(format);
    if (!manager) return;
    const auto isReady = [&](const AdUnitState& unit) { return IsAdReady(format, unit.adUnitId); };
    // The search stops at the first ready unit, and backfill is looked at only when no main unit
    // is ready.
    manager->config.isAdAvailable = std::ranges::any_of(manager->adUnits, isReady) ||
                                    std::ranges::any_of(manager->backfillUnits, isReady);
}

void QV_Ads_Applovin::UpdateAllAdAvailability() {
    for (const AdFormat format : AllAdKinds) UpdateAdAvailability(format);
}

Routine QV_Ads_Applovin::PollAvailability() {
    while (true) {
        // The wait comes first, so the first refresh happens a second after the routine starts.
        co_await GameSeconds(1);
        UpdateAllAdAvailability();
    }
}

float QV_Ads_Applovin::GetEffectivePriority(const AdUnitState& unit) const {
    return UnitScore(unit, GetApp().clock.LocalNow());
}

// Returns a pointer into the manager's pool, or null when the format has no manager or no unit is
// ready. The pointer holds only as long as that pool is left unchanged.
const AdUnitState* QV_Ads_Applovin::GetBestAvailableUnit(AdFormat format) {
    const AdFormatManager* manager = Manager(format);
    if (!manager) return nullptr;
    const auto bestOf = [&](const AdUnitPool& pool) {
        const AdUnitState* best = nullptr;
        // The strict comparison keeps the earlier unit on a tie: ready units scoring 1, 3 and 3
        // give the second one.
        for (const AdUnitState& unit : pool)
            if (IsAdReady(format, unit.adUnitId) &&
                (!best || GetEffectivePriority(unit) > GetEffectivePriority(*best)))
                best = &unit;
        return best;
    };

    // A ready main unit wins over the whole backfill pool, whatever the scores there.
    if (const AdUnitState* main = bestOf(manager->adUnits)) {
        LogDebug(fmt::format("Selected main unit for {}: {} (Priority: {})", NameOf(format), main->adUnitId,
                             main->dynamicPriority));
        return main;
    }
    const AdUnitState* backfill = bestOf(manager->backfillUnits);
    if (backfill)
        LogDebug(fmt::format("Selected backfill unit for {}: {}", NameOf(format), backfill->adUnitId));
    return backfill;
}

// Ranks through pointers and writes only `dynamicPriority`, so the units stay where they are in
// the pool. The impressions of all main units count together: 4 and 5 leave the ranks alone, 4 and
// 6 are enough.
void QV_Ads_Applovin::ReorderAdUnitsByPerformance(AdFormatManager& manager) {
    std::vector<AdUnitState*> ranked;
    int impressions = 0;
    for (AdUnitState& unit : manager.adUnits) {
        ranked.push_back(&unit);
        impressions += unit.impressionCount;
    }
    if (impressions < ImpressionsToReorder) return;

    // The time is read once, so all units are scored for the same moment. Scores of 2, 5 and 2
    // give the ranks 1, 0 and 2, because the stable sort keeps pool order between equals.
    std::ranges::stable_sort(
        ranked, std::greater(),
        [now = GetApp().clock.LocalNow()](const AdUnitState* unit) { return UnitScore(*unit, now); });
    for (int rank = 0; AdUnitState * unit : ranked) unit->dynamicPriority = rank++;
    LogDebug(fmt::format("Reordered {} ad units based on performance", NameOf(manager.format)));
}

Routine QV_Ads_Applovin::RefreshPriorities() {
    while (true) {
        co_await GameSeconds(eCpmUpdateInterval);
        for (auto& [format, manager] : adManagers) ReorderAdUnitsByPerformance(manager);
        LogDebug("eCPM priorities updated");
    }
}

// A plain average over the main units that have had an impression, not weighted by how many. Units
// at 2 and 4 and one that was never shown give 3; with no earner the result is 0.
float QV_Ads_Applovin::GetEstimatedEcpm(AdFormat format) const {
    const AdFormatManager* manager = Manager(format);
    if (!manager) return 0;
    float sum = 0;
    int earners = 0;
    for (const AdUnitState& unit : manager->adUnits) {
        if (unit.impressionCount == 0) continue;
        sum += unit.averageEcpm;
        ++earners;
    }
    return earners > 0 ? sum / static_cast<float>(earners) : 0;
}

void QV_Ads_Applovin::UpdateAdUnitRevenue(UnitId id, const AdInfo& info) {
    AdUnitState* unit = nullptr;
    for (auto& [format, manager] : adManagers)
        if (!unit) unit = GetAdUnitState(manager, id);
    // An id found in no pool changes nothing, the session totals included.
    if (!unit) return;

    // One figure that is no number would poison the unit's score, and every sort by it, for good.
    const bool isSane = std::abs(info.Revenue) <= std::numeric_limits<float>::max();
    const float revenue = isSane ? static_cast<float>(info.Revenue) : 0;
    ++unit->impressionCount;
    unit->totalRevenue += revenue;
    // Earnings per thousand impressions: 0.05 earned over 10 impressions gives 5. The count was
    // raised above, so the divisor is not zero for a first impression.
    unit->averageEcpm = unit->totalRevenue / static_cast<float>(unit->impressionCount) * 1000;
    unit->lastAdInfo = info;
    unit->lastImpressionTime = GetApp().clock.LocalNow();

    PerformanceMetrics& metrics = performanceMetrics;
    metrics.totalRevenue += revenue;
    metrics.revenueByUnit[id] += revenue;
    ++metrics.impressionsByUnit[id];
    // These two rise with revenue reports, while `totalAdsShown` rises in ShowAd, so their sum can
    // differ from it.
    ++(unit->isBackfill ? metrics.backfillAdsShown : metrics.mainAdsShown);
    LogDebug(fmt::format("Revenue updated for {}: ${:.4f}, Total: ${:.2f}, eCPM: ${:.2f}", id, revenue,
                         unit->totalRevenue, unit->averageEcpm));
}

void QV_Ads_Applovin::ReportAdRevenueOnFacebook(const AdInfo& adInfo) {
    // Analytics may be absent; the second report goes out either way.
    if (auto* analytics = QV::QV_Analytics::Instance(GetApp()))
        analytics->ReportMaxAdRevenue(adInfo.AdFormat, adInfo.NetworkName, adInfo.AdUnitIdentifier,
                                      adInfo.Revenue, adInfo.RevenuePrecision, adInfo.DspName);
    Sdk::MaxRevenueExtensions::Report(Sdk::NimbrelAnalytics::AdRevenue(GetApp()), &adInfo);
    LogDebug(fmt::format("Ad revenue: ${:.4f} from {}", adInfo.Revenue, adInfo.NetworkName));
}

} // namespace Vantor::Nimbrel
