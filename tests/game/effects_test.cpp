/*
 * Runs the visual and sound effects one at a time and checks when they move, finish and remove
 * what they made. The fixture supplies an app with a canvas, and Point places small elements on it
 * to act as start and end positions. Most checks sample the state shortly before and shortly after
 * a change, so the run times have to stay in step with the effects' durations.
 */
#include "engine/ui/graphics.h"
#include "game/effects/audio_object_destroy.h"
#include "game/effects/clouds.h"
#include "game/effects/currency_ui_particle_system.h"
#include "game/effects/smooth_ui_image_animation.h"
#include "game/effects/tween_axis_rotator.h"
#include "game/effects/ui_reward_effect.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

struct Effects : testing::Test {
    Rect* Point(Vec2 position) {
        return AddElement(canvas.GetObject(), "Point", At(position, {1, 1})).Get<Rect>();
    }

    TestApp app;
    Canvas& canvas = app.Add<Canvas>();
};

TEST_F(Effects, ABurstLandsItsLastCoinAfterTheTotalDuration) {
    const struct {
        int count;
        // The first coin needs 0.8 s, or the whole duration if that is shorter. A count of 0 still
        // sends one coin, which is both first and last and so lands at 0.8 s, not at the full 1 s.
        float duration, firstArrival, lastArrival;
    } cases[] = {{20, 1.5f, 0.8f, 1.5f}, {20, 0.5f, 0.5f, 0.5f}, {0, 1, 0.8f, 0.8f}};

    for (const auto& test : cases) {
        auto& burst = AddElement(canvas.GetObject(), "Burst").Add<CurrencyFX::CurrencyUIParticleSystem>();
        burst.origin = Point({0, 0});
        burst.attractor = Point({300, 800});
        // The cases share one app whose clock runs on, so times are measured from here.
        const double start = app->clock.GameTime();
        int arrivals = 0;
        burst.onParticleArrived.Listen(burst, [&](int) { ++arrivals; });
        burst.onLastArrived.Listen(burst, [&] {
            EXPECT_NEAR(app->clock.GameTime() - start, test.lastArrival, 0.04);
            // When the last coin lands, passedTime still holds the moment of the first landing; it
            // returns to 0 once the burst is over.
            EXPECT_NEAR(burst.Config().passedTime, test.firstArrival, 0.04);
        });
        burst.PlayWithCountAndDuration(test.count, test.duration);
        app.Run(2);
        EXPECT_EQ(arrivals, std::max(test.count, 1));
        EXPECT_FALSE(burst.IsPlaying());
        EXPECT_EQ(burst.Config().passedTime, 0);
        EXPECT_TRUE(burst.GetObject().Children().empty());
    }
}

TEST_F(Effects, ABurstMayBeStoppedByItsOwnListener) {
    auto& burst = AddElement(canvas.GetObject(), "Burst").Add<CurrencyFX::CurrencyUIParticleSystem>();
    // Stop is called from inside the burst's own arrival event, and has to clear the coins without
    // upsetting the code that raised it.
    burst.onParticleArrived.Listen(burst, [&](int) { burst.Stop(); });
    burst.PlayFromTo(Point({0, 0}), Point({0, 500}));
    app.Run(0.5);
    EXPECT_FALSE(burst.GetObject().Children().empty());
    app.Run(0.4);
    EXPECT_TRUE(burst.GetObject().Children().empty());
}

TEST_F(Effects, ARewardFliesWhileGameTimeIsStopped) {
    auto& effect = app.Add<UIRewardEffect>();
    // With no references set, the call only logs a message; the same component works once they are
    // filled in.
    effect.SpawnUI();
    EXPECT_TRUE(app.log.Contains("UI_MoveAndDestroy: Missing references!"));

    Handle<Object> element;
    effect.uiPrefab = [&](Object& object) { element = object; };
    effect.startPoint = Point({0, 0});
    effect.endPoint = Point({400, 0});
    effect.parentCanvas = canvas;
    // With game time at a standstill, the flight can only advance on real time.
    app->clock.timeScale = 0;
    effect.SpawnUI();
    app.Run(0.75);
    EXPECT_NEAR(element->Position().x, 200, 15);
    app.Run(0.5);
    EXPECT_FALSE(element);
}

TEST_F(Effects, AFlipBookFadesToItsNextFrame) {
    auto& book = app.Add<SmoothUIImageAnimation>();
    book.frames = {"coin", "star"};
    book.frameRate = 4;
    book.imageA = app.Add<Image>();
    book.imageB = app.Add<Image>();
    // At 4 frames a second a change is due every 0.25 s, and 0.4 s lies between the first and the
    // second.
    app.Run(0.4);
    EXPECT_EQ(book.imageB->sprite, Sprite("star"));
    EXPECT_EQ(book.imageB->color.a, 1);
    EXPECT_EQ(book.imageA->color.a, 0);
}

TEST_F(Effects, CloudsAndSoundObjectsRemoveThemselves) {
    auto& spawner = app.Add<CloudSpawner>();
    spawner.cloudPrefabs = {[](Object& cloud) { cloud.tag = "Cloud"; }};
    spawner.pointA = {Point({0, 0})->GetObject()};
    spawner.pointB = {Point({4, 0})->GetObject()};
    // Equal limits take the chance out of the speed: 4 units at 1 unit a second take 4 s. The
    // first cloud is therefore still there at 3.5 s and gone at 4.5 s, leaving the second.
    spawner.minSpeed = spawner.maxSpeed = 1;
    const Handle<Object> sound = app->scene.Spawn(SoundObject("explosion"), Vec3(0));
    app.Run(0.3);
    EXPECT_TRUE(sound->Get<AudioSource>()->IsPlaying());
    app.Run(3.2);
    EXPECT_EQ(app->scene.FindTagged("Cloud").size(), 2u);
    app.Run(1);
    EXPECT_EQ(app->scene.FindTagged("Cloud").size(), 1u);
    EXPECT_FALSE(sound);
}

TEST_F(Effects, ANewRotationStopsTheLoopWhereItStands) {
    auto& rotator = app.Add<TweenAxisRotator>();
    const auto faces = [&](Vec3 direction) {
        return glm::distance(rotator.GetObject().Forward(), direction) < 1e-3f;
    };
    rotator.RotateToQuadrant(-1);
    app.Run(1);
    EXPECT_TRUE(faces(-WorldRight));

    rotator.ease = Ease::Linear;
    rotator.loops = -1;
    rotator.Rotate();
    app.Run(0.5);
    // The turn is added to the angle reached so far. From -90 degrees the loop has covered 45 in
    // half a second, and -90 + 45 + 135 = 90, which faces right. A loop still running would have
    // moved on during the 2 s.
    rotator.RotateBy(TweenAxisRotator::Axis::Y, 135, 0.25f);
    app.Run(2);
    EXPECT_TRUE(faces(WorldRight));
}

} // namespace
} // namespace Vantor
