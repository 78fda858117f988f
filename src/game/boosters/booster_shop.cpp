/*
 * Slides the booster bar in and out, and runs the panel that sells one more booster for coins or
 * an ad. `ShowBoostersPanel` ties both buy buttons to a booster type, and their handlers look the
 * booster up again when they run. Either way the booster arrives through `AddAmount`, and
 * `CloseBoostersPanel` then brings the bar back.
 */
#include "core/log.h"
#include "engine/tween/tween.h"
#include "game/flow/cues.h"
#include "game/flow/display.h"
#include "game/flow/game_manager.h"

namespace Vantor {

void GameManager::SlideBoosterBar(const Object& from, const Object& to) {
    // A slide still under way would go on writing the same position as the new one.
    KillTweens(*boosterAnimatingComponent);
    // The three share a parent, which may move while the bar slides.
    boosterAnimatingComponent->localPosition = from.localPosition;
    TweenLocalPosition(*boosterAnimatingComponent, to.localPosition, 0.25f);
}

void GameManager::ShowBoostersButtons() {
    SlideBoosterBar(*boostersButtonHideTransform, *boostersButtonShowTransform);
}

void GameManager::HideBoostersButtons() {
    SlideBoosterBar(*boostersButtonShowTransform, *boostersButtonHideTransform);
}

void GameManager::ShowBoostersPanel(const BoostersHandler::BoosterData& booster) {
    const BoosterType kind = booster.typeOfBooster;
    Log::Info("CALLED FOR: {}", NameOf(kind));
    BoosterTitle->text = booster.BoosterName;
    BoosterInfo->text = booster.BoosterInfo;
    boosterImage->sprite = booster.boosterPanelSprite;
    coinsButtonText->text = std::to_string(booster.priceToMax);

    // The buttons are shared by all boosters, so the listeners of the last opening must go;
    // otherwise one click would buy for both.
    buyWithCoinsButton->onClick.Clear();
    buyWithCoinsButton->onClick.Listen(*this, [this, kind] { CostMore(kind); });
    buyWithAdButton->onClick.Clear();
    buyWithAdButton->onClick.Listen(*this, [this, kind] { AdMore(kind); });
    moreBoosterRoot->Show();
}

void GameManager::CloseBoostersPanel() {
    moreBoosterRoot->Hide();
    ShowBoostersButtons();
}

BoostersHandler::BoosterData* GameManager::FindBooster(BoosterType kind) const {
    auto* inventory = BoostersHandler::Instance(GetApp());
    return inventory ? inventory->Find(kind) : nullptr;
}

void GameManager::CostMore(BoosterType kind) {
    auto* booster = FindBooster(kind);
    if (!booster) return;

    // Having exactly the price is enough: 300 coins pay for a booster that costs 300.
    if (totalCoins < booster->priceToMax) {
        ShowAll({notEnoughCoinsPanel});
    } else {
        // The batch lasts to the end of this block, so the coins spent and the booster gained are
        // saved in one transaction.
        const Prefs::Batch batch(GetApp().prefs);
        totalCoins -= booster->priceToMax;
        booster->AddAmount(GetApp(), 1);
        UpdateCoin();
    }
    PlayClick(GetApp());
    CloseBoostersPanel();
    // The notice is separate from the booster panel and outlasts it by 1.5 seconds. After a
    // purchase this hides a notice that this call did not show.
    After(1.5, [this] { Disable_NEC_Panel_Delayed(); });
}

void GameManager::Disable_NEC_Panel_Delayed() {
    HideAll({notEnoughCoinsPanel});
}

std::string GameManager::BoosterAdPlacement(BoosterType kind) {
    return fmt::format("booster_{}", NameOf(kind));
}

void GameManager::AdMore(BoosterType kind) {
    PlayClick(GetApp());
    OfferAd(
        BoosterAdPlacement(kind), "booster",
        [this, kind] {
            // The lookup waits until the reward is due, so no pointer to a booster is held while
            // the ad is on offer.
            if (const auto* booster = FindBooster(kind)) GrantBoosterFromAd(*booster);
        },
        true);
}

void GameManager::GrantBoosterFromAd(const BoostersHandler::BoosterData& booster) {
    // The parameter is read-only, so the booster to change is found by its type. The panel closes
    // even if none is found.
    if (auto* owned = FindBooster(booster.typeOfBooster)) owned->AddAmount(GetApp(), 1);
    CloseBoostersPanel();
}

} // namespace Vantor
