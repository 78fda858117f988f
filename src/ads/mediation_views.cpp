/*
 * Shows, hides and swaps banner and MREC views through the ad kit. Both formats share one path:
 * ShowBestView picks a unit, records it as the manager's currentActiveId and hands it to
 * PresentView, which creates the view on first use and then shows and moves it. ShowBanner and
 * ShowMRec store the visible flag and position only after that succeeds, and the upgrade calls
 * read them to put a better unit in the same place. Dual banners keep their ids in
 * dualActiveBannerIds instead of currentActiveId.
 */
#include "ads/qv_ads_applovin.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel {

namespace {

std::string_view NounOf(AdFormat view) {
    return view == AdFormat::Banner ? "banner" : "MREC";
}

} // namespace

void QV_Ads_Applovin::EnsureBannerCreated(UnitId id, AdViewPosition position, bool adaptive) {
    // A repeated id stops here, so the adaptive choice of the first call stands. A unit first
    // created for a dual banner stays non-adaptive when it is later shown alone.
    if (!createdBannerUnits.insert(id).second) return;
    Kit().CreateView(AdFormat::Banner, id, position);
    Kit().SetBannerExtraParameter(id, "adaptive_banner", adaptive ? "true" : "false");
}

void QV_Ads_Applovin::EnsureMRecCreated(UnitId id, AdViewPosition position) {
    if (createdMRecUnits.insert(id).second) Kit().CreateView(AdFormat::MREC, id, position);
}

void QV_Ads_Applovin::PresentView(AdFormat format, UnitId id, AdViewPosition position, bool adaptive) {
    if (format == AdFormat::Banner) {
        EnsureBannerCreated(id, position, adaptive);
        Kit().SetBannerBackground(id, Rgb(0x000000));
    } else {
        EnsureMRecCreated(id, position);
    }
    Kit().ShowView(format, id);
    // The position passed at creation counts only the first time, so a view that already exists
    // has to be moved to the one asked for now.
    Kit().MoveView(format, id, position);
}

bool QV_Ads_Applovin::ShowBestView(AdFormat format, AdViewPosition position) {
    AdFormatManager* manager = FindManager(format);
    if (!manager) return false;
    const AdUnitState* best = GetBestAvailableUnit(format);
    if (!best) {
        LogWarning(fmt::format("No {} ad available", NounOf(format)));
        // Nothing is shown on this path. False tells the caller to leave its visible flag and
        // stored position as they were.
        LoadTopPriorityAds(format, 3);
        return false;
    }

    // The swap records the new id and keeps a copy of the old one. With A active and B best, A is
    // hidden before B is shown; with A still best, nothing is hidden and A is just shown and
    // moved.
    const std::string old = std::exchange(manager->currentActiveId, best->adUnitId);
    if (!old.empty() && old != best->adUnitId) {
        Kit().HideView(format, old);
        LogDebug(fmt::format("{} hide-old before show: {}", NameOf(format), old));
    }
    PresentView(format, best->adUnitId, position);
    LogDebug(fmt::format("Showing {}: {} at {}", NounOf(format), best->adUnitId, NameOf(position)));
    return true;
}

void QV_Ads_Applovin::ShowBanner(AdViewPosition position) {
    if (!ShowBestView(AdFormat::Banner, position)) return;
    lastBannerPosition = position;
    bannerVisible = true;
}

void QV_Ads_Applovin::ShowMRec(AdViewPosition position) {
    if (!ShowBestView(AdFormat::MREC, position)) return;
    lastMrecPosition = position;
    mrecVisible = true;
}

void QV_Ads_Applovin::HideActiveView(AdFormat format) {
    const AdFormatManager* manager = Manager(format);
    // The id stays recorded after the hide, so a filled currentActiveId does not mean that the
    // view is on screen.
    if (!manager || manager->currentActiveId.empty()) return;
    Kit().HideView(format, manager->currentActiveId);
    LogDebug(fmt::format("{} hidden: {}", NameOf(format), manager->currentActiveId));
}

void QV_Ads_Applovin::HideBanner() {
    // With the flag down, TryUpgradeActiveBanner stops at its first test and cannot bring a banner
    // back.
    bannerVisible = false;
    HideActiveView(AdFormat::Banner);
    // The swap empties the member while the loop walks the old list, so a second call finds no
    // pair to hide.
    for (const std::string& id : std::exchange(dualActiveBannerIds, {})) {
        Kit().HideView(AdFormat::Banner, id);
        LogDebug("Dual banner hidden: " + id);
    }
}

void QV_Ads_Applovin::HideMRec() {
    mrecVisible = false;
    HideActiveView(AdFormat::MREC);
}

void QV_Ads_Applovin::ShowDualBanners() {
    const AdFormatManager* manager = Manager(AdFormat::Banner);
    if (!manager) return LogWarning("Banner format not configured");

    const auto& main = bannerConfig.GetCurrentPlatformIds();
    const auto& backfill = bannerConfig.GetCurrentPlatformBackfillIds();
    if (main.empty() || backfill.empty()) {
        LogWarning("Dual banners need 1 main + 1 backfill ad unit. Falling back to single banner.");
        return ShowBanner(AdViewPosition::TopCenter);
    }

    // Hiding has to come before showing: an id that is also in the new pair is hidden here and
    // shown again below.
    if (!manager->currentActiveId.empty()) Kit().HideView(AdFormat::Banner, manager->currentActiveId);
    for (const std::string& id : std::exchange(dualActiveBannerIds, {})) Kit().HideView(AdFormat::Banner, id);
    CreateAndShowDualBanner(main.front(), AdViewPosition::TopLeft);
    CreateAndShowDualBanner(backfill.front(), AdViewPosition::TopRight);
}

void QV_Ads_Applovin::CreateAndShowDualBanner(UnitId id, AdViewPosition position) {
    PresentView(AdFormat::Banner, id, position, false);
    dualActiveBannerIds.push_back(id);
    LogDebug(fmt::format("Dual banner created and shown at {}: {}", NameOf(position), id));
}

bool QV_Ads_Applovin::TryUpgradeActiveView(AdFormat format, UnitId newId, AdViewPosition position) {
    AdFormatManager* manager = FindManager(format);
    if (!manager) return false;
    const AdUnitState* active = GetAdUnitState(*manager, manager->currentActiveId);
    const AdUnitState* rival = GetAdUnitState(*manager, newId);
    // The comparison is strict, so a tie keeps the current view: at 2.0 against 2.0 nothing
    // changes, at 2.5 the rival takes over. It also rejects the active unit as its own rival.
    if (!active || !rival || GetEffectivePriority(*rival) <= GetEffectivePriority(*active)) return false;

    LogDebug(fmt::format("{} priority upgrade: {} -> {}", NameOf(format), active->adUnitId, newId));
    Kit().HideView(format, active->adUnitId);
    PresentView(format, newId, position);
    manager->currentActiveId = newId;
    return true;
}

bool QV_Ads_Applovin::TryUpgradeActiveBanner(UnitId newlyLoadedAdUnitId) {
    return bannerVisible && TryUpgradeActiveView(AdFormat::Banner, newlyLoadedAdUnitId, lastBannerPosition);
}

bool QV_Ads_Applovin::TryUpgradeActiveMRec(UnitId newlyLoadedAdUnitId) {
    return mrecVisible && TryUpgradeActiveView(AdFormat::MREC, newlyLoadedAdUnitId, lastMrecPosition);
}

} // namespace Vantor::Nimbrel
