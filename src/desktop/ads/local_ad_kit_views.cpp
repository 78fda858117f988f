/*
 * Holds what an ad view should look like and redraws it when that changes. Calls such as MoveView
 * edit a View record through ChangeView, which marks it stale; UpdateView then drops the old
 * drawing and makes a new one from the record and the unit's current ad. A click on the drawing
 * returns through ClickView, which can mark a banner stale again and so bring about the next
 * redraw.
 */
#include "desktop/ads/local_ad_kit.h"

#include "desktop/ads/test_ads.h"

namespace Vantor {

LocalAdKit::View* LocalAdKit::FindView(const UnitKey& key) {
    const auto found = _units.find(key);
    return found != _units.end() && found->second.view ? &*found->second.view : nullptr;
}

void LocalAdKit::ChangeView(const UnitKey& key, const std::function<void(View&)>& change) {
    View* view = FindView(key);
    if (!view) return;
    change(*view);
    view->isStale = true;
}

void LocalAdKit::CreateView(AdKind kind, const std::string& unitId, AdViewPosition position) {
    if (FindView({kind, unitId})) return;
    _units[{kind, unitId}].view = View{.position = position};
    Load(kind, unitId);
}

void LocalAdKit::ShowView(AdKind kind, const std::string& unitId) {
    ChangeView({kind, unitId}, [](View& view) { view.isShown = true; });
}

void LocalAdKit::HideView(AdKind kind, const std::string& unitId) {
    ChangeView({kind, unitId}, [](View& view) {
        view.isShown = false;
        // Hiding takes effect at once; the stale mark then lets UpdateView destroy the drawing.
        if (view.drawn) view.drawn->Hide();
    });
}

void LocalAdKit::MoveView(AdKind kind, const std::string& unitId, AdViewPosition position) {
    ChangeView({kind, unitId}, [position](View& view) { view.position = position; });
}

void LocalAdKit::DestroyView(AdKind kind, const std::string& unitId) {
    const View* view = FindView({kind, unitId});
    if (!view) return;
    if (view->drawn) view->drawn->Destroy();
    // This drops the unit's loaded ad and its load in flight as well. The drawing has to go first,
    // because its handle lives in the erased entry.
    _units.erase({kind, unitId});
}

void LocalAdKit::SetBannerBackground(const std::string& unitId, Color color) {
    ChangeView({AdKind::Banner, unitId}, [color](View& view) { view.background = color; });
}

void LocalAdKit::SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                         const std::string& value) {
    if (key == "adaptive_banner")
        ChangeView({AdKind::Banner, unitId}, [&](View& view) { view.isAdaptive = value == "true"; });
}

void LocalAdKit::UpdateView(const UnitKey& key, Unit& unit) {
    View& view = *unit.view;

    // A hidden view keeps the ad it has.
    if ((view.isShown || !unit.ad) && Now() >= view.refreshTime) Load(key.first, key.second);

    if (!std::exchange(view.isStale, false)) return;
    // Destroying comes before the check below, so a view that is hidden or has no ad is left
    // without a drawing.
    if (view.drawn) view.drawn->DestroyNow();
    if (!view.isShown || !unit.ad) return;
    view.drawn = DrawAdView(_app, {.kind = key.first,
                                   .ad = *unit.ad,
                                   .position = view.position,
                                   .background = view.background,
                                   .isAdaptive = view.isAdaptive,
                                   .isExpanded = view.isExpanded,
                                   .onClick = [this, key, ad = *unit.ad] { ClickView(key, ad); }});
    // Moving or recolouring redraws the same ad, and isPaid keeps such redraws from reporting its
    // revenue again.
    if (!std::exchange(view.isPaid, true)) Report(key, &AdEvents::revenuePaid, *unit.ad);
}

void LocalAdKit::ClickView(const UnitKey& key, const AdInfo& ad) {
    Report(key, &AdEvents::clicked, ad);
    if (key.first != AdKind::Banner) return;
    // The click comes from the drawing's own button, so the new size is left to UpdateView instead
    // of destroying that button here.
    ChangeView(key, [&](View& view) {
        view.isExpanded = !view.isExpanded;
        Report(key, view.isExpanded ? &AdEvents::expanded : &AdEvents::collapsed, ad);
    });
}

} // namespace Vantor
