#pragma once

#include "engine/scene/single.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace Vantor {

class GameManager;
class PowerUpButtonHandler;

/// The booster inventory: counts, arming, unlocking, and the rocket strike.
class BoostersHandler final : public Single<BoostersHandler> {
public:
    /// The names are part of stored keys and ad placements.
    enum class BoosterType { DoubleBalls, TripleRockets, Grenade, BurstFire, AdditionalBalls };

    struct BoosterData {
        std::string BoosterName;
        std::string BoosterInfo;
        BoosterType typeOfBooster = BoosterType::DoubleBalls;
        int defaultAmount = 0;
        int amountRemaining = 3;
        int maxAmount = 3;
        bool isActive = false; ///< Armed: taken, and waiting for its shot or effect.
        int priceToMax = 900;  ///< Coins for one more.
        int unlockLevel = 0;
        bool isFirstUnlock = false; ///< Not announced yet.
        bool isHandGuide = false;   ///< Its tutorial goes on to point at the cubes.
        bool inDebug = false;       ///< Arms without being counted.

        Sprite lockedSprite, unlockedSprite, boosterPanelSprite, firstUnlockSprite;
        Handle<Image> boosterImage;
        Handle<Text> unlockText;
        Handle<Button> buttonComp;
        Handle<PowerUpButtonHandler> powerUpButtonHandler;
        std::vector<Handle<Object>> tutorialObjects;

        void LoadBoosterValues(App& app);
        void SetFirstUnlock(App& app);

        /// Adds up to `maxAmount`, and stores the count.
        void AddAmount(App& app, int amount);

        /// Takes one and arms it. False when none is left.
        bool ShouldUse(App& app);
    };

    /// Fixed once the scene is built: the pointers below lead into it.
    std::vector<BoosterData> boosterData;
    BoosterData* doubleBallsBooster = nullptr;
    BoosterData* tripleRocketsBooster = nullptr;
    BoosterData* grenadeBooster = nullptr;
    BoosterData* burstFireBooster = nullptr;
    BoosterData* additionalBallsBooster = nullptr;
    BoosterData* activeTutorialBooster = nullptr;
    Handle<Object> handGuide;

    /// The first record of that kind, or null.
    BoosterData* Find(BoosterType kind);

    /// A booster's button; `kind` is a `BoosterType`.
    void UseBooster(int kind);
    void UseBurstFireBooster() { UseBooster(static_cast<int>(BoosterType::BurstFire)); }

    /// One kind's part of `UseBooster`, without its click or the bar sliding out: takes one and arms it,
    /// or offers more when none is left. An armed one is left as it is.
    void DoubleBalls() { ArmShot(doubleBallsBooster, "booster doubleballs"); }
    void TripleRockets();
    void ActivateGrenade() { ArmShot(grenadeBooster, "grenade booster"); }
    void ActivateBurstFire() { ArmShot(burstFireBooster, "burst fire booster"); }
    void ActivateAdditionalBalls();

    /// For the shot: true when that booster was armed, which disarms it.
    bool UseGrenade() { return FireArmed(grenadeBooster); }
    bool UseDoubleBalls() { return FireArmed(doubleBallsBooster); }
    bool UseBurstFire() { return FireArmed(burstFireBooster); }

    /// Taken for this level, or still waiting for the next one to open.
    bool AreAdditionalBallsArmed() const;

    /// Locks and unlocks the buttons. In play, it also announces a booster that is new.
    void RefreshBoosterUI(bool isPlay);
    void ResetPerLevelBoosters();
    /// Until the next refresh, no booster that acts on the level in play can be taken: the level is won, and
    /// nothing would use it. The additional balls stay, since they come with the next level.
    void DisableLevelBoosters();
    void CheckBoosterTutorial();

    // The rocket strike: rocket_strike.cpp

    Template rocketPrefab;
    Handle<Object> rocketSpawnPoint;
    Handle<Object> rocketConvergePoint; ///< The spawn point stands in when this is empty.
    std::string blockTag = "Item";
    LayerMask blockLayer = 0;
    float rocketSpawnSpread = 1.2f;
    float rocketConvergeDuration = 0.3f;
    float rocketConvergeWaitTime = 1;
    float rocketConvergeSpread = 0.6f;
    float rocketConvergeDepth = 0.5f;
    float rocketConvergeArcHeight = 1.5f;
    Vec3 rocketErectRotation{-90, 0, 0};

    void FireTripleRockets();
    Routine ConvergeThenFireRockets(std::vector<Handle<Object>> rockets, std::vector<Handle<Object>> targets);

    /// Faces along `direction`, or keeps `fallback` when that is too short to tell.
    static Quat ToTravelRotation(Vec3 direction, Quat fallback);

private:
    void OnCreate() override { Register(); }
    void OnFirstFrame() override;
    GameManager& Game() const;

    /// Arms an idle booster, or offers more when none is left.
    bool Take(BoosterData* booster, std::string_view logName);
    void ArmShot(BoosterData* booster, std::string_view logName);
    bool FireArmed(BoosterData* booster);
    void HideBoosterTutorial();
};

std::string_view NameOf(BoostersHandler::BoosterType kind);

} // namespace Vantor
