/*
 * Announces newly reached items and boosters on one shared panel, which takes the place of the
 * level until the player resumes. Opening it switches the game state and hides the play area;
 * resuming reverses both and lets the booster tutorial check run.
 */
#include "core/log.h"
#include "game/flow/cues.h"
#include "game/flow/display.h"
#include "game/flow/game_manager.h"

namespace Vantor {

void GameManager::CheckItemUnlock() {
    Prefs& prefs = GetApp().prefs;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string key = fmt::format("ItemUnlocked_{}", i);
        // An item stays eligible after its level has passed: one with unlock level 3 is still
        // announced at index 5 if its flag was not set.
        if (prefs.GetInt(key) == 1 || items[i].unlockLevel > currentLevel) continue;

        prefs.SetInt(key, 1);
        ShowUnlockedItem(items[i]);
        // One announcement for each call, since the panel holds a single item; others that are due
        // wait for a later call.
        break;
    }
    prefs.Save();
}

void GameManager::ShowUnlockedItem(const ItemData& item) {
    OpenUnlockPanel(item.icon, item.itemName);
    itemDescriptionText->text = item.description;
    itemDescriptionText->GetObject().Show();
    isShootBall = false;
}

void GameManager::ShowUnlockItem(const BoostersHandler::BoosterData& booster) {
    OpenUnlockPanel(booster.firstUnlockSprite, booster.BoosterName);
    itemDescriptionText->GetObject().Hide();
}

void GameManager::OpenUnlockPanel(const Sprite& icon, const std::string& title) {
    gameState = GameState::NewItemUnlock;
    Log::Info("Game State NewItemUnlock");
    SetUnlockPanelShown(true);
    gamePlayBG->Show();
    itemIcon->sprite = icon;
    itemNameText->text = title;
}

// Panel and play area are always switched as opposites, so neither can be left covering the other.
void GameManager::SetUnlockPanelShown(bool isShown) {
    SetAllShown({itemUnlockPanel, itemUnlockBG}, isShown);
    SetAllShown({boosterButtonsParent, gameplayTopBar, gameplayObject, currentLevelObj}, !isShown);
    ToggleBlackWhite(!isShown);
}

void GameManager::NewItemResumeGame() {
    PlayClick(GetApp());
    isShootBall = true;
    SetUnlockPanelShown(false);
    if (auto* inventory = BoostersHandler::Instance(GetApp())) inventory->CheckBoosterTutorial();
    gameState = GameState::Gameplay;
}

void GameManager::ShownNewItem() {
    ShowAll({currentLevelObj});
}

} // namespace Vantor
