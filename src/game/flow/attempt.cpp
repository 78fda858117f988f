#include "core/log.h"
#include "game/feedback/native_rate_us.h"
#include "game/flow/cues.h"
#include "game/flow/display.h"
#include "game/flow/game_manager.h"
#include "game/flow/progress_keys.h"
#include "game/flow/reports.h"

namespace Vantor {
namespace {

constexpr int ReviewLevel = 15;

} // namespace

int GameManager::GetLevelIndex() const {
    return TemplateIndexFor(currentLevel, static_cast<int>(levels.size()), loopStartIndex);
}

void GameManager::SpawnLevel() {
    App& app = GetApp();
    gameState = GameState::Gameplay;
    RemoveLevel();
    currentLevelObj = app.scene.Spawn(levels.at(GetLevelIndex()).build, levelSpawnPoint->Position(),
                                      levelSpawnPoint->Rotation());
    _isAttemptOpen = true;
    isShootBall = true;
    StartMusic(app);
    _levelFailLogged = false;
    TrackFailsOfThisLevel();
    ReportLevel(app, LevelNumber(), LevelState::level_start);

    CheckItemUnlock();
    if (auto* inventory = BoostersHandler::Instance(app)) inventory->RefreshBoosterUI(true);
    if (auto* review = NativeRateUs::Instance(app); review && currentLevel == ReviewLevel)
        review->TryRequestReview();

    if (std::exchange(isAddFiveBalls, false)) {
        plusFiveBallAnim->Show();
        _fiveBallsCall = After(1, [this] { HideFiveBallAnim(); });
    }
}

void GameManager::RemoveLevel() {
    // At once: a cube that lived to the end of the frame could report its fall to the next level.
    if (currentLevelObj) currentLevelObj->DestroyNow();
}

void GameManager::TrackFailsOfThisLevel() {
    Prefs& prefs = GetApp().prefs;
    if (prefs.GetInt(ProgressKey::FailLevel, -1) == currentLevel) return;

    prefs.SetInt(ProgressKey::FailLevel, currentLevel);
    prefs.SetInt(ProgressKey::FailCount, 0);
    prefs.Save();
}

/// Cubes go on falling behind a panel, so a win and a loss can race. Only the first gets true.
bool GameManager::EndAttempt() {
    CloseAttemptPanels();
    if (!std::exchange(_isAttemptOpen, false)) return false;

    isShootBall = false;
    _outOfBallsCall.Stop();
    // Five balls still on their way belong to this attempt, and the next one starts with its own.
    if (_fiveBallsCall) {
        _fiveBallsCall.Stop();
        SettleFiveBalls();
    }
    plusFiveBallAnim->Hide();
    return true;
}

void GameManager::CloseAttemptPanels() {
    HideAll({purchaseBallPanel, QuitPanel, moreBoosterRoot});
}

bool GameManager::ClaimWin() {
    if (!EndAttempt()) return false;

    // The win is the player's once the last cube is down, though the win screen waits a second. A booster
    // taken in that second would be spent for nothing.
    StoreWin();
    if (auto* inventory = BoostersHandler::Instance(GetApp())) inventory->DisableLevelBoosters();
    return true;
}

void GameManager::Forfeit() {
    if (auto* inventory = BoostersHandler::Instance(GetApp())) inventory->ResetPerLevelBoosters();

    const Prefs::Batch batch(GetApp().prefs);
    if (ConsumeHeart() && totalHeart == maxHearts - 1) SaveHeartTimestamp(GetApp().clock.UtcNow());
    UpdateHeartUI();
}

void GameManager::LevelFailed() {
    if (!EndAttempt()) return;

    StopMusic(GetApp());
    Forfeit();
    Start(RestartGame());
    VibrateForLoss(GetApp());
}

Routine GameManager::RestartGame() {
    ReportLevel(GetApp(), LevelNumber(), LevelState::level_restart);
    PlayClick(GetApp());
    GetApp().prefs.SetInt(ProgressKey::AutoPlay, 0);
    loadingPanel->Show();
    gameplayPanel->Hide();
    co_await GameSeconds(2);

    loadingPanel->Hide();
    HandlerStart();
    Log::Info("Restart Game");
}

void GameManager::GoToHome() {
    if (!EndAttempt()) return;

    Forfeit();
    PlayClick(GetApp());
    GetApp().prefs.SetInt(ProgressKey::AutoPlay, 1);
    HandlerStart();
}

} // namespace Vantor
