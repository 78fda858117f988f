/*
 * Plays small scenes through a whole TestApp and judges the physics by where bodies end up and
 * what they heard. Fixed spawns an object with a collider and no body, Loose adds a Witness and a
 * Body to such an object, and Anchor makes a Loose body kinematic. The fixture's constructor lays
 * the ground at height zero, so "contact ground" can turn up in what a body hears. Tests place
 * things, let time pass with Run or Frames, then read HeightOf, SeenBy or the queries of Physics.
 */
#include "engine/physics/physics.h"

#include "support/test_app.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using testing::ElementsAre;

// Appends one line per callback in the order of arrival, so a list compared with ElementsAre fixes
// the number of events as well as their kind.
class Witness final : public Component {
public:
    std::vector<std::string> seen;

    void OnContact(const Contact& contact) override {
        seen.push_back("contact " + contact.other.GetObject().name);
    }
    void OnTriggerEnter(Collider& other) override { seen.push_back("trigger " + other.GetObject().name); }
    void OnJointBreak() override { seen.push_back("break"); }
};

class PhysicsTest : public testing::Test {
protected:
    // The members below, app among them, are already built when this body runs, so it may spawn
    // into the scene.
    PhysicsTest() { Fixed("ground", {0, 0, 0}, GroundShape{}); }

    Object& Fixed(std::string name, Vec3 position, Shape shape = BoxShape{}, int layer = 0) {
        return app->scene.Spawn(
            [&](Object& object) {
                object.name = name;
                object.layer = layer;
                object.Add<Collider>(shape);
            },
            position);
    }

    Body& Loose(std::string name, Vec3 position, Shape shape = BoxShape{}, int layer = 0) {
        Object& object = Fixed(std::move(name), position, shape, layer);
        object.Add<Witness>();
        return object.Add<Body>();
    }

    Body& Anchor(Vec3 position) {
        Body& anchor = Loose("anchor", position);
        anchor.SetKinematic(true);
        return anchor;
    }

    static float HeightOf(const Body& body) { return body.GetObject().Position().y; }
    // Dereferences the Witness without a check, so the body has to come from Loose or Anchor,
    // which add one.
    static const std::vector<std::string>& SeenBy(const Body& body) {
        return body.GetObject().Get<Witness>()->seen;
    }

    TestApp app;
    // Taken from app, so it must stay declared after it.
    Physics& physics = app->Shared<Physics>();
};

TEST_F(PhysicsTest, ABodyLandsOnTheEndlessGroundAndHearsOfItOnce) {
    // Far from the origin, where a ground of limited size would have ended. The box falls 0.3
    // before its lower face touches, as its centre rests at 0.5.
    const Body& box = Loose("box", {900, 0.8f, -700});
    app.Run(3);
    EXPECT_NEAR(HeightOf(box), 0.5f, 0.03f);
    // Exactly one entry is allowed: a contact reported again in later steps, while the box lies
    // still, would fail here.
    EXPECT_THAT(SeenBy(box), ElementsAre("contact ground"));
}

TEST_F(PhysicsTest, ASleepingBodyFallsWhenItsSupportGoes) {
    // Ways in which a support can stop carrying without the sleeping box itself being touched. The
    // box has to be woken in each case, or it would hang in the air.
    const std::function<void(Object&)> removals[] = {
        [](Object& support) { support.Destroy(); },
        [](Object& support) { support.Hide(); },
        [](Object& support) { support.Get<Collider>()->SetEnabled(false); },
        [](Object& support) { support.Get<Collider>()->SetTrigger(true); },
        [](Object& support) { support.localPosition.z += 5; },
    };
    // Rounds share one scene, so each takes place 10 further along, clear of the boxes left by the
    // rounds before.
    float x = 0;
    for (const auto& remove : removals) {
        x += 10;
        Body& support = Anchor({x, 3, 0});
        const Body& box = Loose("box", {x, 4, 0});
        app.Run(4);
        // An assertion, because taking away a support that does not carry the box would prove
        // nothing. Unit boxes centred at 3 and 4 just touch.
        ASSERT_NEAR(HeightOf(box), 4, 0.03f);
        remove(support.GetObject());
        app.Run(3);
        EXPECT_LT(HeightOf(box), 1) << "at x = " << x;
    }
}

TEST_F(PhysicsTest, AJointBreaksUnderMoreThanItsForceOrItsTorque) {
    // The box weighs 9.81, which at arm's length is a torque of about 20 on the anchor's joint.
    const struct {
        float force, torque;
        // With a weight of 9.81 and a torque of 2 * 9.81 = 19.62, the limits 12 and 30 hold, 8
        // gives way to the force alone, and 15 to the torque alone.
        bool holds;
    } cases[] = {{12, 30, true}, {8, 30, false}, {12, 15, false}};
    float z = 0;
    for (const auto& [force, torque, holds] : cases) {
        z += 10;
        Body& anchor = Anchor({0, 5, z});
        Body& box = Loose("box", {2, 5, z});
        // Kept as a handle since the joint may be gone after the run. The handle then converts to
        // false, where a plain reference would dangle.
        const Handle joint = anchor.GetObject().Add<FixedJoint>(box, force, torque);
        app.Run(1);
        EXPECT_EQ(static_cast<bool>(joint), holds) << force << " " << torque;
        // A freed box drops about 4.9 within the second, so it is far below this line, while a
        // held one stays near 5.
        EXPECT_EQ(HeightOf(box) > 4.9f, holds);
        // The joint sits on the anchor's object, and so the anchor is the one to hear of the
        // break.
        EXPECT_EQ(SeenBy(anchor).size(), holds ? 0u : 1u);
    }
}

TEST_F(PhysicsTest, AHiddenBodyLeavesAndComesBackWithItsJoints) {
    Object& group = app->scene.Create("group");
    Body& anchor = Anchor({0, 5, 0});
    Body& box = Loose("box", {0, 3, 0});
    anchor.GetObject().SetParent(&group);
    box.GetObject().SetParent(&group);
    box.GetObject().Add<FixedJoint>(anchor, 50, 50);

    group.Hide();
    app.Run(1);
    // The sphere spans heights 2 to 6 and would reach both bodies if hiding their parent had left
    // them in the physics world.
    EXPECT_TRUE(physics.OverlapSphere({0, 4, 0}, 2).empty());
    group.Show();
    app.Run(3);
    // Nothing lies beneath the box but the ground, so after three seconds only a restored joint
    // can explain a height of 3.
    EXPECT_NEAR(HeightOf(box), 3, 0.02f);

    // Destroying the far end of the joint, which belongs to the box, must release the box as well.
    anchor.GetObject().Destroy();
    app.Run(1);
    EXPECT_LT(HeightOf(box), 1);
}

TEST_F(PhysicsTest, AKinematicBodyCarriesWhatLiesOnIt) {
    Body& tray = Loose("tray", {0, 2, 0}, DiscShape{3, 0.5f});
    tray.SetKinematic(true);
    const Body& box = Loose("box", {0, 2.75f, 0});
    app.Run(3);
    for (int frame = 0; frame < 240; ++frame) {
        // The tray is moved by its position and is given no velocity: 240 frames of 0.003 make
        // 0.72, and the box has to travel the same way.
        tray.GetObject().localPosition.x += 0.003f;
        app.Frames();
    }
    EXPECT_NEAR(box.GetObject().Position().x, 0.72f, 0.05f);
}

TEST_F(PhysicsTest, TriggersReportAndUnrelatedLayersPassUnnoticed) {
    Fixed("gate", {0, 4, 0}).Get<Collider>()->SetTrigger(true);
    // The ball is on layer 1 and the ghost on layer 2, while ground and gate stay on layer 0 and
    // still meet the ball.
    physics.SetLayersCollide(1, 2, false);
    Fixed("ghost", {0, 2, 0}, BoxShape{}, 2);
    const Body& ball = Loose("ball", {0, 6, 0}, SphereShape{}, 1);
    app.Run(3);
    // Reaching the ground also shows that the ball passed through both gate and ghost. This
    // matcher tolerates extra entries, so the ghost needs the separate check below.
    EXPECT_THAT(SeenBy(ball), testing::IsSupersetOf({"trigger gate", "contact ground"}));
    EXPECT_THAT(SeenBy(ball), testing::Not(testing::Contains("contact ghost")));
}

TEST_F(PhysicsTest, AFastBodyCannotSkipThroughAThinWall) {
    Fixed("wall", {0, 5, 7}, BoxShape{{4, 4, 0.1f}});
    Body& ball = Loose("ball", {0, 5, 0}, SphereShape{0.2f});
    ball.SetFast(true);
    // At this speed the ball covers 2.5 in a sixtieth of a second, far more than the wall is
    // thick, so checking positions step by step could miss the wall.
    ball.SetVelocity({0, 0, 150});
    app.Run(0.3);
    EXPECT_LT(ball.GetObject().Position().z, 7);
    EXPECT_THAT(SeenBy(ball), ElementsAre("contact wall"));
}

TEST_F(PhysicsTest, QueriesKeepToTheirLayersAndRaysSkipTheColliderTheyStartIn) {
    Fixed("start", {0, 5, 0}, BoxShape{}, 1);
    Fixed("near", {2, 5, 0}, SphereShape{}, 2);
    Fixed("far", {4, 5, 0}, BoxShape{}, 1);
    const struct {
        float length;
        LayerMask layers;
        // All rays start inside "start", which is on layer 1 and yet is not reported. The face of
        // "far" is at 3.5, so a length of 3.4 falls just short of it.
        std::string hit;
    } cases[] = {{9, AllLayers, "near"}, {9, LayerBit(1), "far"}, {3.4f, LayerBit(1), ""}, {9, 0, ""}};
    for (const auto& [length, layers, name] : cases) {
        const auto hit = physics.Raycast({{0, 5, 0}, WorldRight}, length, layers);
        EXPECT_EQ(hit ? hit->collider->GetObject().name : "", name);
    }
    EXPECT_NEAR(physics.Raycast({{300, 8, 0}, -WorldUp}, 10000)->distance, 8, 0.01f);
    // The near faces of "start" and "far" are both 1.5 from the centre, within the radius of 1.6.
    // Layer 1 alone leaves out "near".
    EXPECT_EQ(physics.OverlapSphere({2, 5, 0}, 1.6f).size(), 3u);
    EXPECT_EQ(physics.OverlapSphere({2, 5, 0}, 1.6f, LayerBit(1)).size(), 2u);
    // The closest corner of "far" is (4.5, 5.5, 0.5), about 0.87 away and so beyond the radius of
    // 0.8.
    EXPECT_TRUE(physics.OverlapSphere({5, 6, 1}, 0.8f).empty()) << "only the bounding boxes overlap";
}

TEST_F(PhysicsTest, AnExplosionFadesWithDistanceAndLifts) {
    Body &near = Loose("near", {1.5f, 5, 0}), &far = Loose("far", {-5, 5, 0}),
         &lifted = Loose("lifted", {0, 5, 2});
    near.SetMass(2);
    near.AddExplosionImpulse(8, {0, 5, 0}, 4);
    far.AddExplosionImpulse(8, {0, 5, 0}, 4);
    lifted.AddExplosionImpulse(8, {0, 5, 0}, 4, 1);
    // Distance counts to the surface: the box's face is 1 away, which leaves 1 - 1/4 of the
    // impulse of 8, so 6, and mass 2 turns that into 3. No step has run yet, so gravity has added
    // nothing.
    EXPECT_EQ(near.Velocity(), Vec3(3, 0, 0));
    // The nearest face is 4.5 away, outside the radius of 4.
    EXPECT_EQ(far.Velocity(), Vec3(0));
    EXPECT_GT(lifted.Velocity().y, 1);
}

TEST_F(PhysicsTest, DrawnMotionIsEvenAlthoughFramesAndStepsDoNotLineUp) {
    Body& ball = Loose("ball", {0, 5, 0}, SphereShape{});
    ball.SetGravity(false);
    ball.SetVelocity({6, 0, 0});
    app.Frames(3);
    // Column 3 of the matrix is the translation. The blend has to be read anew at each call, as it
    // changes from frame to frame.
    const auto drawnX = [&] { return ball.DrawMatrix(app->clock.StepBlend())[3].x; };
    for (int frame = 0; frame < 12; ++frame) {
        const float before = drawnX();
        app.Frames();
        // A speed of 6 gives 0.1 in a frame of a sixtieth of a second. Drawing the raw steps would
        // show uneven jumps instead.
        EXPECT_NEAR(drawnX() - before, 0.1f, 0.002f);
    }
}

} // namespace
} // namespace Vantor
