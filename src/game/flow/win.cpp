/*
 * Runs the win sequence from the analytics report to the next level. One routine clears the stage,
 * advances the level, reveals the reward, waits for the interstitial and then restarts the flow.
 * The won level and its coins are stored separately in one commit, so the payout does not depend
 * on this routine reaching its end.
 */
#include "ads/ads_handler.h"
#include "core/log.h"
#include "core/numbers.h"
#include "game/effects/currency_ui_particle_system.h"
#include "game/flow/cues.h"
#include "game/flow/display.h"
#include "game/flow/game_manager.h"
#include "game/flow/progress_keys.h"
#include "game/flow/punch_animation.h"
#include "game/flow/reports.h"

namespace Vantor {

void GameManager::startComplete() {
    Start(CompleteLevel());
}

Routine GameManager::CompleteLevel() {
    App& app = GetApp();
    // Reported before RecordWin, which moves currentLevel on; after it, LevelNumber() would name
    // the next level.
    ReportLevel(app, LevelNumber(), LevelState::level_complete);
    if (LevelNumber() > 1 && requestNotificationPermission) requestNotificationPermission();
    if (auto* inventory = BoostersHandler::Instance(app)) inventory->ResetPerLevelBoosters();
    VibrateForWin(app);

    ClearStageForWin();
    RecordWin();
    // From here currentLevel is already the next level's index, and both ad calls receive that
    // value.
    AdsHandler::Instance(app).ArmAdsForLevel(currentLevel);
    co_await RevealWin();
    HideLevelComplete();

    // Cleared before the ad is requested, so that a callback which runs at once is not overwritten
    // and the wait below can end.
    _isWinAdDone = false;
    AdsHandler::Instance(app).TryShowInterstitialOnWin(currentLevel,
                                                       WhileAlive(*this, [this] { _isWinAdDone = true; }));
    co_await Until([this] { return _isWinAdDone; });
    RestartNextLevel();
}

void GameManager::ClearStageForWin() {
    Log::Info("CompleteLevel False");
    HandleGameplayUI(false);
    ShowAll({gamePlayBG, completeBG});
    completeText->text = fmt::format("+{}", LevelReward);
    HideAll({currentLevelObj, p1, p2, p3, p4});
    CloseAttemptPanels();
    if (auto* animation = coinTextBg->Get<PunchAnimation>()) animation->Restart();
    ToggleBlackWhite(false);
    StopMusic(GetApp());
}

void GameManager::StoreWin() {
    // The level and its coins reach the file in one commit, so that no quit or kill before the count-up has
    // paid them can lose them. The count-up pays them, or else the next launch.
    Prefs& prefs = GetApp().prefs;
    const Prefs::Batch win(prefs);
    prefs.SetInt(ProgressKey::CurrentLevel, LevelNumber());
    prefs.SetInt(ProgressKey::AutoPlay, 0);
    // The reward is added to any coins still owed, so an unpaid earlier win is kept: 20 owed and a
    // reward of 50 store 70. A negative reward counts as 0.
    prefs.SetInt(ProgressKey::WinCoinsOwed, SaturatingAdd(StoredCoinsOwed(), std::max(0, LevelReward)));
}

void GameManager::RecordWin() {
    Prefs& prefs = GetApp().prefs;
    // The number that counts from 1 is also the next index that counts from 0: winning index 4
    // stores 5. StoreWin writes the same value but leaves currentLevel alone.
    currentLevel = LevelNumber();
    prefs.SetInt(ProgressKey::CurrentLevel, currentLevel);
    prefs.SetInt(ProgressKey::AutoPlay, 0);
    prefs.Save();
}

Routine GameManager::RevealWin() {
    totalBalls = BallsPerAttempt;
    CompletePanel->Show();
    boosterButtonsParent->Show();

    co_await GameSeconds(0.8);
    p1->Show();
    co_await GameSeconds(0.3);
    p2->Show();
    co_await GameSeconds(0.3);
    p3->Show();
    co_await GameSeconds(0.2);
    p4->Show();
    // The coins are assigned 1.6 seconds into the reveal, together with the last of the four
    // objects. The waits below leave 3.3 seconds for the burst before the panel is hidden.
    AssignCoinValue();
    currencyParticleSystem->Play();
    co_await GameSeconds(1.3);
    co_await GameSeconds(2);
}

void GameManager::HideLevelComplete() {
    RemoveLevel();
    HideAll({completeBG, CompletePanel});
    ToggleBlackWhite(true);
}

void GameManager::RestartNextLevel() {
    Log::Info("3");
    GetApp().prefs.SetInt(ProgressKey::AutoPlay, 0);
    HandlerStart();
}

} // namespace Vantor
