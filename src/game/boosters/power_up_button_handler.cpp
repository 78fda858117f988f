/*
 * Looks the booster up in the inventory again at each refresh, then shows its count, or the offer
 * badge when none is left, while a locked button hides both.
 */
#include "game/boosters/power_up_button_handler.h"

#include "core/log.h"
#include "game/flow/display.h"

namespace Vantor {

void PowerUpButtonHandler::Link() {
    if (!linkedBoosterData) Log::Info("Null linked Booster");
    auto* inventory = BoostersHandler::Instance(GetApp());
    linkedBoosterData = inventory ? inventory->Find(boosterType) : nullptr;
}

void PowerUpButtonHandler::UpdateButtonState() {
    Link();
    if (!linkedBoosterData) return;

    const int count = linkedBoosterData->amountRemaining;
    Log::Info("1{}", NameOf(boosterType));
    Log::Info("{}", count > 0 ? "2" : "3");
    remainingTextObject->SetShown(count > 0);
    watchAdObject->SetShown(count <= 0);
    if (count > 0) remainingText->text = std::to_string(count);
}

// Unlocking goes through UpdateButtonState because only one of the two objects may show, depending
// on the count.
void PowerUpButtonHandler::HandleLockState(bool isLock) {
    LockImage->SetShown(isLock);
    if (isLock)
        HideAll({remainingTextObject, watchAdObject});
    else
        UpdateButtonState();
}

} // namespace Vantor
