// The choice of a creative, and the shows that stop the game.
#include "core/log.h"
#include "core/strings.h"
#include "cross_promo/cross_promo_manager.h"
#include "cross_promo/utils/cross_promo_logger.h"
#include "cross_promo/weighted_choice.h"
#include "engine/audio/audio_source.h"

namespace Vantor::CrossPromo {

bool CrossPromoManager::HasReadyAd(AdType type) const {
    // False until the first preload is over, whatever creatives have been parsed by then.
    return _initialized && _config.Enabled && !ReadyAds(_config.AllAds, type).empty();
}

AdPointer CrossPromoManager::SelectAd(AdType type, const std::optional<std::string>& key) {
    AdList candidates = ReadyAds(_config.AllAds, type);
    if (candidates.empty()) return nullptr;
    if (key && _lastShownAdId.contains(*key)) candidates = WithoutRepeat(candidates, _lastShownAdId[*key]);

    const float total = TotalWeight(candidates);
    // With no positive weight there is nothing to draw from, so the first candidate is taken.
    // Otherwise weights of 10 and 30 give a draw between 0 and 40.
    if (total <= 0) return candidates.front();

    AdPointer chosen = PickByWeight(candidates, GetApp().random.Range(0, total));
    if (key) _lastShownAdId[*key] = chosen->AdId;
    return chosen;
}

void CrossPromoManager::ShowInterstitial(ResultAction onComplete) {
    // A null creative needs no answer here, because `BeginFullScreen` has already given `Error`.
    // It takes `onComplete` by reference, which leaves the callback intact for the completion
    // below.
    if (const AdPointer ad = BeginFullScreen(AdType::Interstitial, "Interstitial", onComplete))
        _interstitialController.Show(ad, *_overlay, *_analytics, *_frequencyTracker,
                                     FullScreenCompletion(onComplete));
}

void CrossPromoManager::ShowRewarded(Action onRewardGranted, ResultAction onComplete) {
    if (const AdPointer ad = BeginFullScreen(AdType::Rewarded, "Rewarded", onComplete))
        _rewardedController.Show(ad, *_overlay, *_analytics, *_frequencyTracker, std::move(onRewardGranted),
                                 FullScreenCompletion(onComplete));
}

void CrossPromoManager::ShowAppOpen(ResultAction onComplete) {
    // Only the label tells an app-open show apart; the impression event carries the creative's own
    // type, Interstitial.
    if (const AdPointer ad = BeginFullScreen(AdType::Interstitial, "AppOpen", onComplete))
        _appOpenController.Show(ad, *_overlay, *_analytics, *_frequencyTracker,
                                FullScreenCompletion(onComplete));
}

AdPointer CrossPromoManager::BeginFullScreen(AdType type, std::string_view label,
                                             const ResultAction& onComplete) {
    AdPointer ad = _initialized && !_adCurrentlyShowing ? SelectAd(type) : nullptr;
    if (!ad) {
        RunIfSet(onComplete, AdResult::Error);
        return nullptr;
    }
    // Set before the impression is announced, so a listener that tries to start another show gets
    // `Error` and not a second overlay.
    _adCurrentlyShowing = true;
    PauseGame();
    AnnounceImpression(*ad, label);
    return ad;
}

ResultAction CrossPromoManager::FullScreenCompletion(ResultAction onComplete) {
    // Does nothing to a manager that has been destroyed before the show ends.
    return WhileAlive(*this, [this, onComplete = std::move(onComplete)](AdResult result) {
        // The flag and the game are restored before the callback runs, because the callback may
        // start the next show. In the other order that show would be refused.
        _adCurrentlyShowing = false;
        ResumeGame();
        RunIfSet(onComplete, result);
    });
}

void CrossPromoManager::AnnounceImpression(const CrossPromoAd& ad, std::string_view label) {
    CrossPromoLogger::LogAlways(fmt::format("OnAdImpression: {} ({})", Excerpt(ad.AdId), label));
    OnAdImpression(GetApp()).Raise(ad.AdId, ad.AdType);
}

void CrossPromoManager::PauseGame() {
    // A second pause would save the time scale of 0 set by the first, and the game would never run
    // again.
    if (std::exchange(_gamePaused, true)) return;
    _savedTimeScale = std::exchange(GetApp().clock.timeScale, 0.0f);
    SetAudioPaused(GetApp(), true);

    // Recorded before the hides below, while `active` still lists what is on screen.
    for (Placements* placements : {&_banners, &_mrecs}) {
        placements->saved.clear();
        for (const auto& [position, refresh] : placements->active) placements->saved.push_back(position);
    }
    HideBanner();
    HideMrec();
}

void CrossPromoManager::ResumeGame() {
    // Without a pause to undo, `_savedTimeScale` is stale and must not reach the clock. After a
    // pause, a game that ran at 0.5 returns to 0.5, not to 1.
    if (!std::exchange(_gamePaused, false)) return;
    GetApp().clock.timeScale = _savedTimeScale;
    SetAudioPaused(GetApp(), false);

    // Each list is emptied as it is taken, so a position is brought back once per pause.
    for (Placements* placements : {&_banners, &_mrecs})
        for (const CrossPromoAdPosition position : std::exchange(placements->saved, {}))
            ShowAt(*placements, position);
}

} // namespace Vantor::CrossPromo
