/*
 * Plays shots through a simulated player and checks the balls, boosters and grenades that come of
 * them. The fixture enters the game and lets half a second pass; a test then fires by touch, Miss
 * or Shoot and reads the outcome from the scene's tagged balls, the game manager's ball count and
 * the cubes of the level. Boosters are armed by setting isActive directly, so no menu is involved.
 */
#include "game/shooting/shoot_controller.h"

#include "game/cubes/cube_handler.h"
#include "game/flow/level_manager.h"
#include "game/shooting/grenade_handler.h"
#include "support/veteran.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

class Shooting : public testing::Test {
protected:
    Shooting() {
        player.EnterGame();
        player.Wait(0.5);
    }

    ShootController& Shooter() const { return *app.scene.Find<ShootController>(); }
    BoostersHandler& Boosters() const { return *BoostersHandler::Instance(app); }
    std::vector<Object*> Balls() const { return app.scene.FindTagged(Tags::Ball); }

    Veteran player{{{"CurrentLevel", 2}}}; // two towers, far apart
    // Bound from player, so it must stay declared after it: members are initialised in declaration
    // order.
    App& app = player.GetApp();
};

TEST_F(Shooting, AHeldTouchOnTheSkyTurnsTheGunAndFiresOneStraightBall) {
    // The point is right of the middle, hence the positive x expected of both ball and gun. The
    // touch is not released, yet a second of holding must give one ball, not a stream.
    app.input.Press(0, app.screenSize * Vec2(0.57f, 0.18f));
    player.Wait(1);

    ASSERT_EQ(Balls().size(), 1u);
    EXPECT_EQ(player.Game().totalBalls, 19);
    const Vec3 velocity = Balls()[0]->Get<Body>()->Velocity();
    EXPECT_NEAR(glm::length(velocity), Shooter().bulletSpeed, 0.01f);
    EXPECT_GT(velocity.x, 0.5f);
    EXPECT_GT(Shooter().gun->Forward().x, 0.02f);
    EXPECT_NEAR(Shooter().gun->Forward().y, 0, 1e-4f);
}

TEST_F(Shooting, IsRefusedOutsidePlayWithoutBallsOnAButtonAndWithNothingToAimAt) {
    GameManager& game = player.Game();
    // Changes one condition, tries a shot and restores the old value, so each refusal is tested
    // with the other conditions still allowing a shot.
    const auto expectNoShotWhile = [&](auto& field, auto value) {
        const auto before = std::exchange(field, value);
        player.Miss();
        EXPECT_TRUE(Balls().empty());
        field = before;
    };
    expectNoShotWhile(game.gameState, GameState::NewItemUnlock);
    expectNoShotWhile(game.isShootBall, false);
    expectNoShotWhile(game.totalBalls, 0);
    expectNoShotWhile(Shooter().ignoredLayers, AllLayers);
    player.Tap("Open:QuitPanel");
    EXPECT_TRUE(Balls().empty());
    EXPECT_EQ(game.totalBalls, 20);
}

TEST_F(Shooting, ArmedBoostersFireInTheirOrderForOneBallEach) {
    for (auto* booster :
         {Boosters().burstFireBooster, Boosters().doubleBallsBooster, Boosters().grenadeBooster})
        booster->isActive = true;

    // The list above is not the firing order. This shot throws the grenade, the next puts four
    // balls out at once, and the third adds one immediately and two more over time: 0, 4, 5, 6, 7.
    player.Miss();
    EXPECT_TRUE(app.scene.Find<GrenadeHandler>());
    EXPECT_EQ(Balls().size(), 0u);
    player.Miss();
    EXPECT_EQ(Balls().size(), 4u);
    player.Miss();
    EXPECT_EQ(Balls().size(), 5u);
    player.Wait(0.15);
    EXPECT_EQ(Balls().size(), 6u);
    player.Wait(1);
    EXPECT_EQ(Balls().size(), 7u);
    // Three shots cost three of the 20 balls, however many flew.
    EXPECT_EQ(player.Game().totalBalls, 17);
}

TEST_F(Shooting, AGrenadeLandsWhereItIsAimedAndWhatItLeavesStillFalls) {
    Boosters().grenadeBooster->isActive = true;
    player.Shoot({-2.5f, 2.5f, -0.5f});
    player.Wait(3);

    int held = 0, loose = 0;
    for (const CubeHandler* cube : player.Game().currentLevelObj->GetInChildren<CubeHandler>())
        ++(cube->IsHeld() ? held : loose);
    EXPECT_EQ(held, 9) << "the far tower";
    EXPECT_GE(LevelManager::Instance(app)->fallenCubes, 6);
    EXPECT_LE(loose, 3);
}

TEST_F(Shooting, AGrenadeAimedAtTheTopOfATowerStrikesItRatherThanSailingOver) {
    const auto topCube = [&] {
        CubeHandler* top = nullptr;
        for (CubeHandler* cube : player.Game().currentLevelObj->GetInChildren<CubeHandler>())
            if (cube->GetObject().Position().x < 0 &&
                (!top || cube->GetObject().Position().y > top->GetObject().Position().y))
                top = cube;
        // A Handle, because the strike may destroy the cube; an empty handle then counts as a hit
        // too.
        return Handle<CubeHandler>(top);
    }();
    Boosters().grenadeBooster->isActive = true;
    player.Shoot(topCube->GetObject().Position() - WorldForward * 0.5f);
    player.Wait(1.5);
    EXPECT_TRUE(!topCube || topCube->isBreak);
}

TEST_F(Shooting, ABrokenGrenadeTemplateIsReported) {
    Shooter().grenadePrefab = nullptr;
    Boosters().grenadeBooster->isActive = true;
    player.Miss();
    EXPECT_TRUE(player.log.Contains(
        "[ShootController] grenadePrefab not assigned \uFFFD falling back to regular bullet."));
    EXPECT_EQ(Balls().size(), 1u);

    // This template is set but adds nothing to its object, so it fails on the missing body and not
    // on the null check.
    Shooter().grenadePrefab = [](Object&) {};
    Boosters().grenadeBooster->isActive = true;
    player.Miss();
    EXPECT_TRUE(player.log.Contains("grenadePrefab is missing a Rigidbody!"));
}

} // namespace
} // namespace Vantor
