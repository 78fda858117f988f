#pragma once

#include "engine/render/sprite_view.h"
#include "game/boosters/booster_slot.h"
#include "game/boosters/boosters_handler.h"
#include "game/flow/level_template.h"
#include "game/flow/tutorial_panel.h"

namespace Vantor {

namespace CurrencyFX {
class CurrencyUIParticleSystem;
}

enum class GameState { Menu, Gameplay, GameOver, NewItemUnlock };

/// A kind of cube or object, announced once when the player reaches its level index.
struct ItemData {
    Sprite icon;
    std::string itemName;
    std::string description;
    int unlockLevel = 0;
    bool unlocked = false;
};

/// The spine of the game scene. Each section below has a source file of its own, named in its heading.
/// Level indices count from 0; what the player and analytics see counts from 1.
class GameManager final : public Single<GameManager> {
public:
    // Menu and reset: flow/game_manager.cpp

    GameState gameState = GameState::Menu;
    int currentLevel = 0;
    int goToMenuLevelNo = 20; ///< From this index on, every level is opened from the menu.
    int SecssionCounter = 0;
    bool isDailyRewardCollected = false;
    bool isFirstLoadingComplete = false;

    Handle<Object> loadingPanel, menuPanel, liveMenu;
    Handle<Object> gameplayPanel, gamePlayBG, gameplayObject, gameplayTopBar, boosterButtonsParent;
    Handle<Text> secssionCounterText;
    std::vector<Handle<Text>> levelNO;
    std::vector<Handle<SpriteView>> spriteRenderer;
    Color defaultBGColor{1}, fadeBGColor{1};

    /// Opens the current level. It needs a heart, or an unlimited window, and takes none.
    void Play();
    void ShowRemoveAdsInterstitial();

    /// Raised when the player asks for a rewarded ad and there is none.
    Event<> onAdUnavailable;

    // One attempt at a level: flow/attempt.cpp

    std::vector<LevelTemplate> levels;
    int loopStartIndex = 0;
    Handle<Object> levelSpawnPoint, currentLevelObj, QuitPanel;
    bool isShootBall = false;

    int GetLevelIndex() const;

    /// An attempt's first outcome stands. This gives false, and the two below do nothing, after it. A win is
    /// stored at once, and from then on no booster can be taken for the level.
    bool ClaimWin();
    void LevelFailed();
    void GoToHome();

    // Balls: flow/balls.cpp

    static constexpr int BallsPerAttempt = 20;
    static constexpr int BallPackSize = 20;
    static constexpr int BallPackPrice = 900;

    int totalBalls = BallsPerAttempt;
    int ballPrice = 900;
    bool isAddFiveBalls = false; ///< The next level to open shows five more balls coming and gets them.
    Handle<Text> ballText;
    Handle<Object> purchaseBallPanel, plusFiveBallAnim, plusFiveHandGuide;

    /// Once for each shot.
    void UseBall();
    void AddBalls(int amount);
    void BuyBalls();
    void AddBallsonAds(int amount);

    /// Owes five balls to the next level to open, and stores the debt at once, so that it outlives the
    /// launch.
    void OweFiveBalls();

    // Winning: flow/win.cpp

    int LevelReward = 0;
    Handle<Object> CompletePanel, completeBG, coinTextBg, p1, p2, p3, p4;
    Handle<Text> completeText;
    Handle<CurrencyFX::CurrencyUIParticleSystem> currencyParticleSystem;

    /// A win from the second level on calls this, when it is set.
    std::function<void()> requestNotificationPermission;

    void startComplete();

    // Tutorial: flow/tutorial.cpp

    int CurrentTutNo = 0;
    std::vector<TutorialData> tutorialDatas;

    /// Shows that step if it is the next one.
    Routine TutorailCall(int tutorialNO);

    // Unlock panel: flow/unlocks.cpp

    std::vector<ItemData> items;
    Handle<Object> itemUnlockPanel, itemUnlockBG;
    Handle<Image> itemIcon;
    Handle<Text> itemNameText, itemDescriptionText;

    void ShowUnlockItem(const BoostersHandler::BoosterData& booster);
    void NewItemResumeGame();
    void ShownNewItem();

    // Coins: economy/coins.cpp

    int totalCoins = 0;
    std::vector<Handle<Text>> coinText;
    Handle<Object> notEnoughCoinsPanel;
    RoutineHandle coinHelperCorountine;

    /// The balance that a manager would load; it needs none in the scene.
    static int StoredCoins(App& app);
    void AddCoins(int amount);

    /// Shows and stores the balance.
    void UpdateCoin();
    void HideNotEnoughPanel();
    void AssignCoinValue();

    /// Counts the coins owed for a won level onto the balance, in step with the burst, and pays them once.
    void CounterCoins();

    // Hearts: economy/hearts.cpp

    static constexpr const char* HEART_TIME_KEY = "HeartTimer";
    static constexpr const char* UNLIMITED_HEARTS_KEY = "UnlimitedHeartsUntil";
    static constexpr int HEART_REFILL_MINUTES_DEFAULT = 30;

    int maxHearts = 5;
    int totalHeart = 10;
    int costOfSingleHeart = 900; ///< Buys a full refill.
    std::vector<Handle<Text>> heartText, timerText;
    std::vector<Handle<Object>> hideDuringUnlimitedHearts;
    Handle<Object> heartPurchasePanel, heartMaxPanel;

    /// Minutes for each heart, at least 1. Remote, so it is read at every use.
    static int HEART_REFILL_MINUTES(App& app);

    /// These two work with no manager in the scene. A grant extends a window that is still open.
    static void GrantUnlimitedHearts(App& app, int minutes);
    static Ticks GetUnlimitedHeartsRemaining(App& app);
    Ticks UnlimitedHeartsRemaining() const { return GetUnlimitedHeartsRemaining(GetApp()); }
    bool IsUnlimitedHeartsActive() const { return UnlimitedHeartsRemaining() > Ticks::zero(); }

    void LoadHearts();
    void SaveHearts();
    void UpdateHeartUI();

    /// False when an unlimited window spared the heart.
    bool ConsumeHeart();

    /// The refill anchor: the instant from which the next heart's period runs. Reading repairs a bad one.
    std::optional<UtcTime> TryLoadHeartTimestamp();
    void SaveHeartTimestamp(UtcTime anchor);

    void BuyHeart();
    void AdHeart();
    void HandleLifePanel();

    // Booster bar and the panel that sells more: boosters/booster_shop.cpp

    Handle<Object> boosterAnimatingComponent, boostersButtonShowTransform, boostersButtonHideTransform;
    Handle<Object> moreBoosterRoot;
    Handle<Text> BoosterTitle, BoosterInfo, coinsButtonText;
    Handle<Image> boosterImage;
    Handle<Button> buyWithCoinsButton, buyWithAdButton;

    void ShowBoostersButtons();
    void HideBoostersButtons();
    void ShowBoostersPanel(const BoostersHandler::BoosterData& booster);
    void CloseBoostersPanel();
    void GrantBoosterFromAd(const BoostersHandler::BoosterData& booster);

    void CostMoreQuads() { CostMore(BoosterType::DoubleBalls); }
    void CostMoreRockets() { CostMore(BoosterType::TripleRockets); }
    void CostMoreGrenades() { CostMore(BoosterType::Grenade); }
    void CostMoreBursts() { CostMore(BoosterType::BurstFire); }
    void CostMoreBalls() { CostMore(BoosterType::AdditionalBalls); }
    void AdMoreQuads() { AdMore(BoosterType::DoubleBalls); }
    void AdMoreRockets() { AdMore(BoosterType::TripleRockets); }
    void AdMoreGrenades() { AdMore(BoosterType::Grenade); }
    void AdMoreBursts() { AdMore(BoosterType::BurstFire); }
    void AdMoreBalls() { AdMore(BoosterType::AdditionalBalls); }

    // Level panel: boosters/level_panel.cpp

    std::vector<BoosterData> boosters;
    Difficulty LevelDifficulty = Difficulty::Normal;
    Handle<Object> BoosterPanel;
    Handle<Image> PopUpImage, PlayBtnImage;
    std::vector<Sprite> PopUpSprites, PlayBtnSprites; ///< One for each difficulty.

    void LoadBoosters();
    void SaveBoosters();
    void InitializeBoosterPanel();

private:
    using BoosterType = BoostersHandler::BoosterType;

    static constexpr const char* HeartAdPlacement = "free_heart";
    static std::string BoosterAdPlacement(BoosterType kind);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnQuit() override;
    void HandlerStart();
    void ShowMenu();
    void ShowLoading();
    void DirectPlay();
    void StartGameplay();
    void HandleGameplayUI(bool isShown);
    void ToggleBlackWhite(bool isDefault);
    void ShowLevelNumber();
    int LevelNumber() const;

    /// Offers a rewarded ad. `prize` is what the log calls the thing that was missed when there is none. A
    /// prize that outlives the launch is stored as owed once the ad has been watched, until `grant` pays it.
    void OfferAd(const std::string& placement, std::string prize, std::function<void()> grant,
                 bool outlivesLaunch);
    /// Pays the heart or booster of an ad that an earlier launch showed to its end and did not pay.
    void PayAdRewardOwed();

    void SpawnLevel();
    void RemoveLevel();
    void TrackFailsOfThisLevel();
    bool EndAttempt();
    void CloseAttemptPanels();
    void Forfeit();
    Routine RestartGame();

    void ShowBallCount();
    void BallFinsh();
    bool TradeCoinsForBalls(int price, int amount);
    int StoredFiveBallsOwed() const;
    /// One take's five balls have reached its level, or gone with an attempt that ended before they came.
    void SettleFiveBalls();
    void HideFiveBallAnim();

    Routine CompleteLevel();
    void ClearStageForWin();
    /// Stores the won level before the win screen, with the coins that it owes.
    void StoreWin();
    void RecordWin();
    Routine RevealWin();
    void HideLevelComplete();
    void RestartNextLevel();

    void CheckItemUnlock();
    void ShowUnlockedItem(const ItemData& item);
    void OpenUnlockPanel(const Sprite& icon, const std::string& title);
    void SetUnlockPanelShown(bool isShown);

    int StoredCoinsOwed() const;
    /// Adds to the stored balance whatever an earlier launch owed and did not pay.
    void PayCoinsOwed();
    void LoadCoins();
    void ShowCoins(int amount);
    void RefusePurchase();
    Routine CountUp(int reward, float duration);

    bool HasHeartToPlay() const { return totalHeart > 0 || IsUnlimitedHeartsActive(); }
    Routine HeartTimer();
    void TickRefill();
    bool GrantEarnedHearts(UtcTime anchor, int most);
    void ClearHeartTimestamp();
    void SetHeartsFromOffer(int hearts);

    void SlideBoosterBar(const Object& from, const Object& to);
    BoostersHandler::BoosterData* FindBooster(BoosterType kind) const;
    void CostMore(BoosterType kind);
    void AdMore(BoosterType kind);
    void Disable_NEC_Panel_Delayed();

    bool _isAttemptOpen = false; // a level is spawned, and neither won nor lost
    bool _levelFailLogged = false;
    bool _isWinAdDone = false;
    RoutineHandle _outOfBallsCall, _fiveBallsCall, _heartRoutine;
};

} // namespace Vantor
