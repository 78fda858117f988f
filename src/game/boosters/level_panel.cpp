/*
 * Keeps the booster counts in the prefs and fills the level panel from them. LoadBoosters has to
 * run before SaveBoosters, because it builds the key under which each slot's count is stored.
 * InitializeBoosterPanel then shows each slot either as a count or as the level that opens it.
 */
#include "core/numbers.h"
#include "game/flow/game_manager.h"
#include "game/flow/progress_keys.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

constexpr int GiftSize = 3;

void ShowSlot(const BoosterData& slot, bool isUnlocked) {
    slot.boosterButton->interactable = isUnlocked;
    slot.boosterAmountText->GetObject().SetShown(isUnlocked);
    slot.boosterUnlockText->GetObject().SetShown(!isUnlocked);
    // Levels count from zero here and from one on screen: unlock level 4 reads "Unlock Lv. 5" and
    // opens once currentLevel is 4.
    if (isUnlocked)
        slot.boosterAmountText->text = std::to_string(slot.boosterCount);
    else
        slot.boosterUnlockText->text = fmt::format("Unlock Lv. {}", slot.boosterUnlockLevel + 1);
}

} // namespace

void GameManager::LoadBoosters() {
    Prefs& prefs = GetApp().prefs;
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        BoosterData& slot = boosters[i];
        slot.saveKey = fmt::format("Booster_{}", i);
        slot.boosterCount = prefs.GetInt(slot.saveKey);

        // The stored flag makes the gift a single one, so spending it does not bring it back at
        // the next load.
        const std::string giftKey = fmt::format("Gifted_{}", i);
        if (currentLevel < slot.boosterUnlockLevel || prefs.GetInt(giftKey) != 0) continue;
        slot.boosterCount = SaturatingAdd(slot.boosterCount, GiftSize);
        prefs.SetInt(giftKey, 1);
    }
    SaveBoosters();
}

void GameManager::SaveBoosters() {
    for (const BoosterData& slot : boosters) GetApp().prefs.SetInt(slot.saveKey, slot.boosterCount);
    GetApp().prefs.Save();
}

void GameManager::InitializeBoosterPanel() {
    LevelDifficulty = levels.at(GetLevelIndex()).difficulty;
    ShowLevelNumber();
    PopUpImage->sprite = PopUpSprites.at(static_cast<std::size_t>(LevelDifficulty));
    PlayBtnImage->sprite = PlayBtnSprites.at(static_cast<std::size_t>(LevelDifficulty));
    for (const BoosterData& slot : boosters) ShowSlot(slot, slot.boosterUnlockLevel <= currentLevel);

    // The flag is only read here, so the hint returns with each setup of the panel until the flag
    // is stored.
    const auto* extraBalls = FindBooster(BoosterType::AdditionalBalls);
    if (extraBalls && extraBalls->unlockLevel <= currentLevel && !extraBalls->tutorialObjects.empty() &&
        GetApp().prefs.GetInt(ProgressKey::FiveBallsExplained) == 0)
        extraBalls->tutorialObjects.front()->Show();
}

} // namespace Vantor
