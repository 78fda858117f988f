#include "game/boosters/boosters_handler.h"

#include "core/log.h"
#include "game/boosters/power_up_button_handler.h"
#include "game/flow/cues.h"
#include "game/flow/display.h"
#include "game/flow/game_manager.h"

namespace Vantor {
namespace {

void ShowLockState(const BoostersHandler::BoosterData& booster, bool isLocked) {
    booster.boosterImage->sprite = isLocked ? booster.lockedSprite : booster.unlockedSprite;
    if (isLocked) booster.unlockText->text = fmt::format("Level {}", booster.unlockLevel + 1);
    booster.unlockText->GetObject().SetShown(isLocked);
    booster.buttonComp->interactable = !isLocked;

    auto* view = booster.buttonComp->GetObject().Get<PowerUpButtonHandler>();
    if (!view) view = booster.powerUpButtonHandler.Get();
    if (view) view->HandleLockState(isLocked);
}

} // namespace

void BoostersHandler::OnFirstFrame() {
    for (BoosterData& booster : boosterData) booster.LoadBoosterValues(GetApp());
    doubleBallsBooster = Find(BoosterType::DoubleBalls);
    tripleRocketsBooster = Find(BoosterType::TripleRockets);
    grenadeBooster = Find(BoosterType::Grenade);
    burstFireBooster = Find(BoosterType::BurstFire);
    additionalBallsBooster = Find(BoosterType::AdditionalBalls);
}

GameManager& BoostersHandler::Game() const {
    return *Handle<GameManager>(GameManager::Instance(GetApp()));
}

BoostersHandler::BoosterData* BoostersHandler::Find(BoosterType kind) {
    const auto found = std::ranges::find(boosterData, kind, &BoosterData::typeOfBooster);
    return found != boosterData.end() ? &*found : nullptr;
}

void BoostersHandler::UseBooster(int kind) {
    PlayClick(GetApp());
    Game().HideBoostersButtons();
    switch (static_cast<BoosterType>(kind)) {
    case BoosterType::DoubleBalls: DoubleBalls(); break;
    case BoosterType::TripleRockets: TripleRockets(); break;
    case BoosterType::Grenade: ActivateGrenade(); break;
    case BoosterType::BurstFire: ActivateBurstFire(); break;
    case BoosterType::AdditionalBalls: ActivateAdditionalBalls(); break;
    }
}

bool BoostersHandler::Take(BoosterData* booster, std::string_view logName) {
    if (!booster || booster->isActive) return false;
    if (booster->ShouldUse(GetApp())) return true;

    Log::Info("cant use the {} right now", logName);
    Game().ShowBoostersPanel(*booster);
    return false;
}

void BoostersHandler::ArmShot(BoosterData* booster, std::string_view logName) {
    // The shot will use a ball like any other, so it is given back in advance.
    if (Take(booster, logName)) ++Game().totalBalls;
}

void BoostersHandler::TripleRockets() {
    if (Take(tripleRocketsBooster, "booster TripleRockets")) FireTripleRockets();
}

bool BoostersHandler::AreAdditionalBallsArmed() const {
    // Until the next level opens, the five balls are owed, so taking them again would spend a second booster.
    return Game().isAddFiveBalls || (additionalBallsBooster && additionalBallsBooster->isActive);
}

void BoostersHandler::ActivateAdditionalBalls() {
    if (!AreAdditionalBallsArmed()) {
        // The booster spent and the balls that it owes reach the file together; a refusal saves nothing.
        const Prefs::Hold take(GetApp().prefs);
        if (!Take(additionalBallsBooster, "additional balls booster")) return;
        // Taken in the menu or during a level, they come with the next level to open.
        Game().OweFiveBalls();
    }
    Game().ShowBoostersButtons();
}

bool BoostersHandler::FireArmed(BoosterData* booster) {
    if (!booster || !booster->isActive) return false;

    Game().ShowBoostersButtons();
    booster->isActive = false;
    return true;
}

void BoostersHandler::ResetPerLevelBoosters() {
    for (BoosterData& booster : boosterData) booster.isActive = false;
}

void BoostersHandler::DisableLevelBoosters() {
    for (BoosterData& booster : boosterData)
        if (booster.typeOfBooster != BoosterType::AdditionalBalls && booster.buttonComp)
            booster.buttonComp->interactable = false;
}

void BoostersHandler::RefreshBoosterUI(bool isPlay) {
    GameManager& game = Game();
    // Several boosters can be new at once, and their marks are saved in one transaction.
    const Prefs::Batch marks(GetApp().prefs);
    for (BoosterData& booster : boosterData) {
        Log::Info("Current Level :{}", game.currentLevel);
        const bool isLocked = game.currentLevel < booster.unlockLevel;
        ShowLockState(booster, isLocked);
        if (isLocked || !isPlay || !booster.isFirstUnlock) continue;

        booster.SetFirstUnlock(GetApp());
        if (booster.typeOfBooster != BoosterType::AdditionalBalls) game.ShowUnlockItem(booster);
        // A pointer stays until its booster is used, so one that is left unused makes way for the new one.
        if (activeTutorialBooster) HideAll(activeTutorialBooster->tutorialObjects);
        activeTutorialBooster = &booster;
    }
}

void BoostersHandler::CheckBoosterTutorial() {
    if (activeTutorialBooster) ShowAll(activeTutorialBooster->tutorialObjects);
}

void BoostersHandler::HideBoosterTutorial() {
    if (!activeTutorialBooster || activeTutorialBooster->tutorialObjects.empty()) return;

    if (activeTutorialBooster->isHandGuide) ShowAll({handGuide});
    HideAll(activeTutorialBooster->tutorialObjects);
    activeTutorialBooster = nullptr;
}

} // namespace Vantor
