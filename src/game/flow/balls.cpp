/*
 * Counts the balls of an attempt and handles what happens when they run out. UseBall takes one per
 * shot, and the last one starts a delayed check that offers more balls for coins or an ad.
 * Separately, the prefs keep a count of five-ball gifts owed, which is raised by OweFiveBalls and
 * lowered by SettleFiveBalls once a gift has landed or its attempt has ended.
 */
#include "core/log.h"
#include "core/numbers.h"
#include "game/flow/cues.h"
#include "game/flow/game_manager.h"
#include "game/flow/progress_keys.h"
#include "game/flow/reports.h"

namespace Vantor {

void GameManager::ShowBallCount() {
    ballText->text = std::to_string(totalBalls);
}

void GameManager::UseBall() {
    ReportFirstShotFired(GetApp());
    Start(TutorailCall(1));
    totalBalls = std::max(0, totalBalls - 1);
    ShowBallCount();
    if (totalBalls > 0) return;

    // The latest shot gets the whole wait to bring the last cubes down.
    _outOfBallsCall.Stop();
    _outOfBallsCall = After(2, [this] { BallFinsh(); });
}

void GameManager::BallFinsh() {
    // During the two-second wait the attempt may have been won or left, or new balls may have
    // arrived.
    if (!_isAttemptOpen || totalBalls > 0) return;

    // A player who buys balls and runs out again comes back here, but the attempt counts as one
    // fail.
    if (!std::exchange(_levelFailLogged, true)) {
        Prefs& prefs = GetApp().prefs;
        // Resets the count if it belongs to another level, so it must run before the increment.
        TrackFailsOfThisLevel();
        prefs.SetInt(ProgressKey::FailCount, SaturatingAdd(prefs.GetInt(ProgressKey::FailCount), 1));
        prefs.Save();
        ReportLevel(GetApp(), LevelNumber(), LevelState::level_fail);
    }
    UpdateHeartUI();
    purchaseBallPanel->Show();
    gameplayPanel->Hide();
}

bool GameManager::TradeCoinsForBalls(int price, int amount) {
    // On a refusal nothing has changed yet, and the caller decides how to show it.
    if (totalCoins < price) return false;

    PlayClick(GetApp());
    totalBalls = SaturatingAdd(totalBalls, amount);
    totalCoins -= price;
    purchaseBallPanel->Hide();
    UpdateCoin();
    ShowBallCount();
    gameplayPanel->Show();
    return true;
}

void GameManager::AddBalls(int amount) {
    if (TradeCoinsForBalls(ballPrice, amount)) return;

    Log::Info("Not enough coins!");
    if (notEnoughCoinsPanel) Log::Info("HandleNotEnough");
    RefusePurchase();
}

void GameManager::BuyBalls() {
    if (!TradeCoinsForBalls(BallPackPrice, BallPackSize)) RefusePurchase();
}

void GameManager::AddBallsonAds(int amount) {
    PlayClick(GetApp());
    // The purchase panel stays up until the reward is granted, so a refused ad leaves it on
    // screen.
    gameplayPanel->Show();
    // The balls belong to this attempt, which no launch keeps.
    OfferAd(
        "continue_balls", "reward",
        [this, amount] {
            totalBalls = SaturatingAdd(totalBalls, amount);
            purchaseBallPanel->Hide();
            ShowBallCount();
        },
        false);
}

int GameManager::StoredFiveBallsOwed() const {
    return std::max(0, GetApp().prefs.GetInt(ProgressKey::FiveBallsOwed));
}

void GameManager::OweFiveBalls() {
    Prefs& prefs = GetApp().prefs;
    prefs.SetInt(ProgressKey::FiveBallsOwed, SaturatingAdd(StoredFiveBallsOwed(), 1));
    prefs.Save();
    isAddFiveBalls = true;
}

void GameManager::SettleFiveBalls() {
    Prefs& prefs = GetApp().prefs;
    // With two gifts owed, one stays stored and the flag stays set; with one owed, the key is
    // deleted and the flag cleared.
    const int left = StoredFiveBallsOwed() - 1;
    if (left > 0)
        prefs.SetInt(ProgressKey::FiveBallsOwed, left);
    else
        prefs.Delete(ProgressKey::FiveBallsOwed);
    prefs.Save();
    // A later take, or one that an earlier launch stored, waits for the next level.
    isAddFiveBalls = left > 0;
}

void GameManager::HideFiveBallAnim() {
    plusFiveBallAnim->Hide();
    totalBalls = SaturatingAdd(totalBalls, 5);
    ShowBallCount();

    Prefs& prefs = GetApp().prefs;
    const Prefs::Batch landed(prefs);
    SettleFiveBalls();
    // The hand guide appears only with the first gift that lands.
    if (prefs.GetInt(ProgressKey::FiveBallsExplained) != 0) return;
    plusFiveHandGuide->Show();
    prefs.SetInt(ProgressKey::FiveBallsExplained, 1);
}

} // namespace Vantor
