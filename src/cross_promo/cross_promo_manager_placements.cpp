// Banners and medium rectangles.
#include "cross_promo/cross_promo_manager.h"
#include "cross_promo/ui/native_banner_mrec_view.h"
#include "cross_promo/utils/cross_promo_logger.h"

namespace Vantor::CrossPromo {
namespace {

/// A video rectangle neither starts a refresh nor is brought in by one.
bool TakesPartInRefresh(const CrossPromoAd& ad) {
    // A banner passes whatever its media, because the video test comes after the `||`; a rectangle
    // passes when it is not a video.
    return ad.AdType == AdType::Banner || !ad.IsVideo();
}

} // namespace

// Taking the entry out of the map before stopping it leaves no handle behind for that position. A
// position without an entry is left alone.
void CrossPromoManager::Placements::Remove(CrossPromoAdPosition position) {
    if (auto removed = active.extract(position)) removed.mapped().Stop();
}

// The exchange empties `active` before the first Stop, so the loop walks a detached map and
// nothing done during a Stop can disturb it.
void CrossPromoManager::Placements::Clear() {
    for (auto& [position, refresh] : std::exchange(active, {})) refresh.Stop();
}

void CrossPromoManager::ShowAt(Placements& placements, CrossPromoAdPosition position) {
    if (!_initialized) return;
    const AdPointer ad = SelectAt(placements.type, position);
    if (!ad) {
        const bool isBanner = placements.type == AdType::Banner;
        return CrossPromoLogger::Log(GetApp(),
                                     isBanner ? "No banner ad available." : "No MREC ad available.");
    }

    Present(*ad, position);
    // Also for a video, which the refresh left by an earlier image would otherwise replace.
    RoutineHandle& refresh = placements.active[position];
    // The subscript has made an empty handle if this position is new. Without the Stop, showing
    // twice at one position would leave two refresh routines presenting there.
    refresh.Stop();
    // An interval of zero or less means the ad stays until it is replaced or hidden. The routine
    // is then not started, and the stopped handle remains in the map.
    if (TakesPartInRefresh(*ad) && ad->RefreshIntervalSeconds > 0)
        refresh = Start(RefreshAt(placements.type, position, ad->RefreshIntervalSeconds));
}

AdPointer CrossPromoManager::SelectAt(AdType type, CrossPromoAdPosition position) {
    // The prefix keeps the two types apart, so a banner and a rectangle at the same position are
    // selected under different placement names.
    return SelectAd(type, (type == AdType::Banner ? "banner_" : "mrec_") + NameOf(position));
}

void CrossPromoManager::Present(const CrossPromoAd& ad, CrossPromoAdPosition position) {
    _analytics->LogImpression(ad);
    AnnounceImpression(ad, NameOf(ad.AdType));

    UI::NativeBannerMrecView& view = *_bannerMrecView;
    const std::string at = NameOf(position);
    // The order of the tests matters: the icon layout is tried before the general banner one, and
    // the last two branches are left for rectangles.
    if (ad.IsIconBanner())
        view.ShowBannerFormat1(at, ad.CachedIconPath, ad.Headline, ad.Description, ad.CtaText, ad.StoreLink);
    else if (ad.AdType == AdType::Banner)
        view.ShowBannerFormat2(at, ad.CachedImagePath, ad.CtaText, ad.StoreLink);
    else if (ad.IsVideo())
        view.ShowMrecVideo(at, ad.CachedVideoPath, ad.CtaText, ad.StoreLink);
    else
        view.ShowMrecImage(at, ad.CachedImagePath, ad.CtaText, ad.StoreLink);
}

// Waits before it selects, since ShowAt has already presented the first ad. With an interval of
// 30, new ads come at about 30, 60 and 90 seconds. The interval stays that of the first ad,
// whatever later ads ask for. When nothing suitable is selected, the current ad stays and the next
// round tries again. The loop has no exit of its own and runs until its handle in `active` is
// stopped.
Routine CrossPromoManager::RefreshAt(AdType type, CrossPromoAdPosition position, int intervalSeconds) {
    while (true) {
        co_await RealSeconds(intervalSeconds);
        const AdPointer ad = SelectAt(type, position);
        if (ad && TakesPartInRefresh(*ad)) Present(*ad, position);
    }
}

// The refresh goes first, as a routine left running would bring the banner back at its next
// interval.
void CrossPromoManager::HideBanner(CrossPromoAdPosition position) {
    _banners.Remove(position);
    if (_bannerMrecView) _bannerMrecView->HideBanner(NameOf(position));
}

void CrossPromoManager::HideBanner() {
    _banners.Clear();
    if (_bannerMrecView) _bannerMrecView->HideAllBanners();
}

void CrossPromoManager::HideMrec(CrossPromoAdPosition position) {
    _mrecs.Remove(position);
    if (_bannerMrecView) _bannerMrecView->HideMrec(NameOf(position));
}

void CrossPromoManager::HideMrec() {
    _mrecs.Clear();
    if (_bannerMrecView) _bannerMrecView->HideAllMrecs();
}

} // namespace Vantor::CrossPromo
