/*
 * Plays small written levels on the real play field and checks how cubes are held, released,
 * broken and reported. Open parses the text, builds the level and fills the list of cubes, so it
 * has to come before anything that uses level or cubes. Throw then sends a shot, frames are run,
 * and States, Pieces and the level's fallenCubes show the outcome.
 */
#include "engine/render/mesh_view.h"
#include "game/boosters/rocket_handler.h"
#include "game/cubes/box_physics.h"
#include "game/cubes/bullet_handler.h"
#include "game/cubes/cube_handler.h"
#include "game/cubes/destroy_with_pop.h"
#include "game/flow/level_manager.h"
#include "game/shooting/grenade_handler.h"
#include "scenes/world/level_builder.h"
#include "scenes/world/play_field.h"
#include "scenes/world/shot_templates.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

/// The play field with no game around it. Cubes are numbered row by row from the bottom left, and the
/// bottom row is at height 2.5.
class Cubes : public testing::Test {
protected:
    Cubes() {
        app->scene.Build([&] { BuildPlayField(*app); });
    }

    void Open(std::string_view text) {
        const LevelPlan plan = ParseLevel(text, "test.level");
        const Object& root = app->scene.Spawn([&](Object& object) { BuildLevel(object, plan); }, Vec3(0));
        level = root.Get<LevelManager>();
        for (CubeHandler* cube : root.GetInChildren<CubeHandler>()) cubes.push_back(cube);
        // A few frames pass before a test looks at or touches the cubes.
        app.Frames(3);
    }

    Object& Throw(const Template& shot, Vec3 from, Vec3 velocity = {0, 0, 25}) {
        Object& thrown = app->scene.Spawn(shot, from);
        // Without gravity the shot flies straight, so its start position alone decides which cube
        // it meets.
        thrown.Get<Body>()->SetGravity(false);
        thrown.Get<Body>()->SetVelocity(velocity);
        return thrown;
    }

    /// One mark for each cube: held, loose, or reported.
    std::string States() const {
        std::string states;
        // A removed cube leaves an empty handle, which must be tested before anything is read
        // through it; a broken cube counts as reported even if it would still be held.
        for (const auto& cube : cubes) states += !cube || cube->isBreak ? 'x' : cube->IsHeld() ? 'H' : 'l';
        return states;
    }

    std::vector<const Object*> Pieces() const {
        std::vector<const Object*> pieces;
        app->scene.ForEach<DestroyWithPop>([&](const auto& piece) { pieces.push_back(&piece.GetObject()); });
        return pieces;
    }

    void RunUntilReported(int count) {
        // Gives up after 300 frames, 5 s, without failing; the caller's own checks have to notice
        // a missing report.
        for (int frame = 0; frame < 300 && level->fallenCubes < count; ++frame) app.Frames();
    }

    TestApp app;
    Handle<LevelManager> level;
    std::vector<Handle<CubeHandler>> cubes;
};

TEST_F(Cubes, AReleaseSpreadsUpAndSidewaysButNotDownOrOverAGap) {
    Open("slice\n|W  W\n|WW W\n|WW W\n|====");
    // The rows from the bottom are cubes 0 to 2, 3 to 5, and 6 and 7. Cube 4 frees its neighbour
    // 3, which frees 6 above it; 5 stands beyond the gap and keeps 7. The log counts cubes from
    // one, so "Cube 5" is cubes[4].
    cubes[4]->ReleaseCube();
    EXPECT_EQ(States(), "HHHllHlH");
    EXPECT_EQ(app.log.Count("Released: "), 3);
    EXPECT_TRUE(app.log.Contains("Cube 5  --->  Cube 4"));
}

TEST_F(Cubes, AreHeldOnlyWhileJointedToSomethingLower) {
    Open("slice\n|W W I\n|W W W\n|=====");
    EXPECT_EQ(cubes[5]->rb->Mass(), 1.5f);
    EXPECT_EQ(cubes[5]->rb->LinearDamping(), 0.25f);
    // Two ways to lose support: cube 3 loses its own joint, while cube 4 loses the collider of
    // cube 1 beneath it. Cube 1 itself stays held.
    cubes[3]->joints[0]->DestroyNow();
    cubes[1]->GetObject().Get<Collider>()->SetEnabled(false);
    app.Frames(2);
    EXPECT_EQ(States(), "HHHllH");
}

TEST_F(Cubes, WoodReportsAtTheGroundAndLeavesPiecesOfItsOwnColour) {
    Open("slice\n|r\n|=");
    // Copied before the hit, to compare with the pieces later.
    const Color paint = cubes[0]->meshObj->Get<MeshView>()->material.color;
    Throw(BuildBall, {0, 2.5f, -2});
    app.Frames(8);
    EXPECT_EQ(States(), "l");

    RunUntilReported(1);
    EXPECT_TRUE(cubes[0]->hasFallen && cubes[0]->brokenMesh->IsShown() && !cubes[0]->meshObj->IsShown());
    ASSERT_EQ(Pieces().size(), 5u);
    EXPECT_EQ(Pieces()[0]->GetInChildren<MeshView>()[0]->material.color, paint);

    // The cube outlasts its report by between 1.4 and 1.8 s.
    app.Run(1.4);
    EXPECT_TRUE(cubes[0]);
    app.Run(0.4);
    EXPECT_FALSE(cubes[0]);
    // The pieces outlive the cube: each lies 3 s, then pops for 0.3 s.
    app.Run(1.1);
    EXPECT_EQ(Pieces().size(), 5u);
    app.Run(0.5);
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(level->fallenCubes, 1);
}

TEST_F(Cubes, GlassHitByTwoBallsInOneStepBreaksOnce) {
    Open("slice\n|G\n|=");
    // Both balls fly side by side and arrive together; a second break would show as ten pieces or
    // a count of two. Glass breaks where it is hit, hence hasFallen stays false.
    for (const float x : {-0.3f, 0.3f}) Throw(BuildBall, {x, 2.5f, -2});
    RunUntilReported(1);
    app.Frames(2);
    EXPECT_FALSE(cubes[0]->hasFallen);
    EXPECT_EQ(Pieces().size(), 5u);
    EXPECT_EQ(level->fallenCubes, 1);
}

TEST_F(Cubes, JellyReportsAtOnceThenPopsAndNoBlastReportsItAgain) {
    Open("slice\n|J\n|=");
    // No shot is needed: moved forward, the cube gets reported by itself. The grenade then goes
    // off near a cube that has already been counted.
    cubes[0]->GetObject().localPosition.z = 4;
    RunUntilReported(1);
    Throw(BuildGrenade, {0, 0.3f, 5.5f}, Vec3(0));
    app.Run(1.15);
    EXPECT_NEAR(cubes[0]->GetObject().localScale.x, 1.3f, 0.2f);
    app.Run(0.25);
    EXPECT_FALSE(cubes[0]);
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(level->fallenCubes, 1);
}

TEST_F(Cubes, SoundsShareOneCooldownForEachKind) {
    Open("slice\n|W W W\n|=====");
    cubes[0]->Hit();
    // Four frames after the first hit the next one is silent, five frames after it a hit sounds
    // again, so the refused hit did not restart the cooldown. Breaking is another kind with its
    // own cooldown, and sounds at once.
    app.Frames(4);
    cubes[1]->Hit();
    app.Frames(1);
    cubes[2]->Hit();
    EXPECT_FALSE(cubes[1]->cubeAudio->IsPlaying());
    EXPECT_TRUE(cubes[2]->cubeAudio->IsPlaying());
    cubes[1]->BrokeMe();
    EXPECT_TRUE(cubes[1]->cubeAudio->IsPlaying());
}

TEST_F(Cubes, ABallHitsOnlyItsFirstCubeAndLivesItsTime) {
    Open("slice\n|G\n|=\ngap\nslice\n|G\n|=");
    const Handle ball = Throw(BuildBall, {0, 2.6f, -3});
    app.Run(0.25);
    EXPECT_EQ(States(), "xl");
    // Throw switched gravity off, so the hit must have switched it back on.
    EXPECT_TRUE(ball->Get<Body>()->UsesGravity());
    app.Run(3);
    EXPECT_TRUE(ball);
    app.Run(0.15);
    EXPECT_FALSE(ball);
}

TEST_F(Cubes, ABallThatEntersATriggerCubeHitsNothingAfterIt) {
    Open("slice\n|W\n|=\ngap\nslice\n|G\n|=");
    // The ball passes into a trigger instead of bouncing off, yet this still uses up its one hit:
    // the glass behind stays unbroken.
    cubes[0]->GetObject().Get<Collider>()->SetTrigger(true);
    const auto* ball = Throw(BuildBall, {0, 2.6f, -3}).Get<BulletHandler>();
    app.Run(0.25);
    EXPECT_TRUE(ball->isHit && ball->isItem);
    EXPECT_EQ(cubes[0]->GetObject().Get<Collider>(), nullptr);
    EXPECT_EQ(States(), "ll");
}

TEST_F(Cubes, IceThawsFromBoxToBoxAndOnlyTheStruckOneIsPushed) {
    Open("slice\n|F\n|FF F\n|====");
    Throw(BuildBall, {-0.5f, 2.5f, -2});
    app.Run(0.4);
    std::string thawed;
    for (const auto& cube : cubes) thawed += cube->GetObject().Get<BoxPhysics>()->activated ? 'y' : 'n';
    // Cubes 0 to 2 form the bottom row and 3 stands on 0. The ball strikes 1, the thaw passes to 0
    // and on to 3, and the gap protects 2.
    EXPECT_EQ(thawed, "yyny");
    EXPECT_GT(cubes[1]->GetObject().Position().z, 0.7f);
    EXPECT_LT(cubes[0]->GetObject().Position().z, 0.3f);
}

TEST_F(Cubes, IceFallsWhenItsSupportIsBlownAwayAndFliesWhenARocketHitsIt) {
    Open("slice\n|F\n|F  F\n|====");
    cubes[0]->ReleaseCube();
    cubes[0]->BrokeMe();
    app->scene.Spawn(BuildRocket, {1.5f, 1, -8}).Get<RocketHandler>()->Launch(cubes[1]->GetObject());
    app.Run(1.1);
    EXPECT_LT(cubes[2]->GetObject().Position().y, 2.6f);
    EXPECT_GT(cubes[1]->GetObject().Position().z, 1);
}

TEST_F(Cubes, DebrisThatIsATriggerTurnsSolidAtTheGround) {
    const Object& piece = app->scene.Spawn(
        [](Object& object) {
            object.Add<Body>();
            object.Add<Collider>().SetTrigger(true);
            object.Add<DestroyWithPop>();
        },
        {0, 2, 0});
    app.Run(2);
    EXPECT_TRUE(piece.Get<DestroyWithPop>()->isGrounded);
    // A trigger would sink through the ground. Resting at 0.5, half the height of a unit box,
    // shows that the collider became solid.
    EXPECT_NEAR(piece.Position().y, 0.5f, 0.05f);
}

TEST_F(Cubes, AShotRemovesAPostAndWhatStoodOnItDrops) {
    Open("slice\n|W\n|!\n|=");
    Throw(BuildBall, {0, 2.45f, -2});
    app.Run(1.5);
    EXPECT_TRUE(app->scene.FindTagged(Tags::Holder).empty());
    // The bottom row is at 2.5, so the cube has come down to where the post stood.
    EXPECT_LT(cubes[0]->GetObject().Position().y, 2.6f);
}

TEST_F(Cubes, AGrenadeBreaksWhatItSeesWithinItsRadiusEvenWithNoGameAround) {
    Open("shield 1.3 2.5 -0.6 1.6 1 0 5\nslice\n|W W W W W\n|=========");
    const Handle grenade = Throw(BuildGrenade, {0, 2.5f, -3});
    app.Run(0.3);
    // Cubes 1 and 3 are equally far from the grenade, so only the shield in front of 3 explains
    // why it survives. Cubes 0 and 4 are out of reach.
    EXPECT_EQ(States(), "HxxHH");
    EXPECT_EQ(app.log.Count("Grenade destroys: "), 2);
    EXPECT_FALSE(grenade);
}

} // namespace
} // namespace Vantor
