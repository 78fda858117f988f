/*
 * Drives the game between menu, loading screen and play, and handles rewarded ads. On launch,
 * OnCreate loads coins and OnFirstFrame pays any reward left owing before HandlerStart reads the
 * stored progress. HandlerStart is also the way back after an attempt: it resets the balls,
 * removes the level and picks the next screen. Play then requires a heart and spawns the level.
 * OfferAd grants a prize after an ad and can record it as a debt, which PayAdRewardOwed settles on
 * a later launch.
 */
#include "game/flow/game_manager.h"

#include "ads/ad_rules.h"
#include "ads/ads_handler.h"
#include "ads/qv_ads_applovin.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/strings.h"
#include "game/flow/cues.h"
#include "game/flow/display.h"
#include "game/flow/progress_keys.h"
#include "game/flow/reports.h"

namespace Vantor {

void GameManager::OnCreate() {
    if (!Register()) return;
    // The default of -1 makes the first launch session 0 once OnFirstFrame adds one.
    SecssionCounter = GetApp().prefs.GetInt(ProgressKey::SessionCounter, -1);

    // A reward can be granted before the first reset, and must add to the stored balance.
    PayCoinsOwed();
    LoadCoins();
    // Gifts left from an earlier launch are handed out when the next level spawns.
    isAddFiveBalls = StoredFiveBallsOwed() > 0;
}

void GameManager::OnFirstFrame() {
    GetApp().prefs.SetInt(ProgressKey::SessionCounter, SaturatingAdd(SecssionCounter, 1));
    // Writes straight to the prefs, so it must come before HandlerStart loads hearts and boosters
    // from them.
    PayAdRewardOwed();
    HandlerStart();
}

void GameManager::OnQuit() {
    // Makes the next launch open the menu instead of going straight into a level.
    GetApp().prefs.SetInt(ProgressKey::AutoPlay, 1);
    GetApp().prefs.Save();
}

void GameManager::HandlerStart() {
    Prefs& prefs = GetApp().prefs;
    totalBalls = BallsPerAttempt;
    CurrentTutNo = prefs.GetInt(ProgressKey::Tutorial);
    LoadCoins();
    currentLevel = std::max(0, prefs.GetInt(ProgressKey::CurrentLevel));
    SecssionCounter = prefs.GetInt(ProgressKey::SessionCounter);
    secssionCounterText->text = std::to_string(SecssionCounter);

    if (auto* inventory = BoostersHandler::Instance(GetApp())) inventory->RefreshBoosterUI(false);
    ShowLevelNumber();
    LoadBoosters();
    LoadHearts();
    ShowCoins(totalCoins);
    ShowBallCount();

    RemoveLevel();
    HideAll({purchaseBallPanel, gameplayObject, gameplayTopBar});
    // The very first level, index 0, is played without booster buttons.
    boosterButtonsParent->SetShown(currentLevel > 0);

    // A stored 1 leads to the menu and a 0 or missing key to direct play, whatever the key's name
    // suggests. RestartGame stores 0 to replay at once, but from goToMenuLevelNo on the menu comes
    // first regardless.
    if (currentLevel >= goToMenuLevelNo || prefs.GetInt(ProgressKey::AutoPlay) == 1) {
        Log::Error("t2");
        // Still false on the first pass of a launch, which shows the menu at once; later passes go
        // through the two-second loading screen.
        if (isFirstLoadingComplete)
            ShowLoading();
        else
            ShowMenu();
    } else {
        Log::Error("t1");
        // Direct play holds for one pass only, unless a restart stores 0 again.
        prefs.SetInt(ProgressKey::AutoPlay, 1);
        DirectPlay();
    }
    isFirstLoadingComplete = true;
}

void GameManager::ShowMenu() {
    gameState = GameState::Menu;
    loadingPanel->Hide();
    ShowAll({menuPanel, liveMenu});
    Log::Info("Show Menu False");
    HandleGameplayUI(false);
    heartPurchasePanel->Hide();
}

void GameManager::ShowLoading() {
    loadingPanel->Show();
    HideAll({menuPanel, liveMenu, purchaseBallPanel, gameplayPanel, gamePlayBG});
    After(2, [this] { ShowMenu(); });
}

void GameManager::DirectPlay() {
    StartGameplay();
    ReportFirstShotOffered(GetApp());
}

void GameManager::StartGameplay() {
    Log::Info("StartGameplay");
    Log::Info("Total Hearts = {}", totalHeart);
    if (HasHeartToPlay()) {
        Log::Info("PLAY GAME");
        Play();
        return;
    }

    Log::Info("NO HEARTS");
    // This path can start with no menu on screen, so it builds the whole menu state before showing
    // the heart offer on top.
    gameState = GameState::Menu;
    loadingPanel->Hide();
    ShowAll({menuPanel, liveMenu});
    Log::Info("Start Gameplay False");
    HandleGameplayUI(false);
    HideAll({purchaseBallPanel, CompletePanel});
    heartPurchasePanel->Show();
    Log::Info("Heart Panel Active = {}", BoolText(heartPurchasePanel->IsActive()));
}

void GameManager::Play() {
    // Without a heart the offer appears over the current screen, and no level is spawned.
    if (!HasHeartToPlay()) {
        heartPurchasePanel->Show();
        Log::Info("Cant play, not enough hearts");
        return;
    }

    PlayClick(GetApp());
    HideAll({BoosterPanel, loadingPanel, menuPanel, liveMenu});
    Log::Info("Play True");
    HandleGameplayUI(true);
    Start(TutorailCall(0));
    SpawnLevel();
    ShowBallCount();
    ShowBoostersButtons();
}

void GameManager::HandleGameplayUI(bool isShown) {
    SetAllShown({gameplayObject, gameplayPanel, gamePlayBG, gameplayTopBar}, isShown);
}

void GameManager::ToggleBlackWhite(bool isDefault) {
    for (const auto& renderer : spriteRenderer) renderer->color = isDefault ? defaultBGColor : fadeBGColor;
}

int GameManager::LevelNumber() const {
    // Levels are stored from 0 and shown from 1, so index 14 reads "Level 15". Saturation keeps a
    // huge stored index from overflowing.
    return SaturatingAdd(currentLevel, 1);
}

void GameManager::ShowLevelNumber() {
    ShowOnAll(levelNO, fmt::format("Level {}", LevelNumber()));
}

// The prize text serves only the log. Pass outlivesLaunch when the grant changes stored progress;
// a prize tied to the current attempt, such as extra balls, leaves no debt behind.
void GameManager::OfferAd(const std::string& placement, std::string prize, std::function<void()> grant,
                          bool outlivesLaunch) {
    const auto refuse = [this, prize = std::move(prize)] {
        Log::Info("[GameManager] No rewarded ad available — {} not granted.", prize);
        PlayRefusal(GetApp());
        onAdUnavailable.Raise();
    };
    if (!outlivesLaunch) {
        AdsHandler::Instance(GetApp()).ShowRewarded(WhileAlive(*this, std::move(grant)), refuse, placement);
        return;
    }

    // The prize is the player's from the end of the ad, though the ad pays it only once it has closed.
    const auto owe = [this, placement] {
        GetApp().prefs.SetString(ProgressKey::AdRewardOwed, placement);
        GetApp().prefs.Save();
    };
    // The grant and the removal of the debt belong in one batch, since a debt that outlived its
    // grant would be paid again on the next launch.
    const auto pay = [this, grant = std::move(grant)] {
        const Prefs::Batch payment(GetApp().prefs);
        grant();
        GetApp().prefs.Delete(ProgressKey::AdRewardOwed);
    };
    AdsHandler::Instance(GetApp()).ShowRewarded(WhileAlive(*this, pay), refuse, placement,
                                                WhileAlive(*this, owe));
}

void GameManager::PayAdRewardOwed() {
    App& app = GetApp();
    if (!app.prefs.Has(ProgressKey::AdRewardOwed)) return;

    const std::string placement = app.prefs.GetString(ProgressKey::AdRewardOwed);
    const Prefs::Batch payment(app.prefs);
    app.prefs.Delete(ProgressKey::AdRewardOwed);
    if (placement == HeartAdPlacement) {
        // The stored count is brought into range before the heart is added, so a full set stays
        // full and a negative count becomes one.
        const int hearts = std::clamp(app.prefs.GetInt(ProgressKey::Hearts, maxHearts), 0, maxHearts);
        app.prefs.SetInt(ProgressKey::Hearts, std::min(maxHearts, hearts + 1));
        return;
    }
    auto* inventory = BoostersHandler::Instance(app);
    if (!inventory) return;
    for (BoostersHandler::BoosterData& booster : inventory->boosterData) {
        // The stored placement name is the only record of which booster is owed, so renaming a
        // placement would leave an older debt without a match.
        if (placement != BoosterAdPlacement(booster.typeOfBooster)) continue;
        // The inventory may not have loaded its counts yet, and reads them again when it does.
        booster.LoadBoosterValues(app);
        booster.AddAmount(app, 1);
        return;
    }
}

void GameManager::ShowRemoveAdsInterstitial() {
    Log::Info("INSIDE THE METHOD");
    Log::Info("CONFIRMED QV STACK USAGE");
    if (AreAdsRemoved(GetApp().prefs)) return;

    Log::Info("SHoWING AD");
    if (auto* mediation = Nimbrel::QV_Ads_Applovin::Instance(GetApp()))
        mediation->ShowAd(Nimbrel::AdFormat::Interstitial);
}

} // namespace Vantor
