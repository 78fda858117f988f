/*
 * Checks tween values at chosen moments, along with the callbacks and the ways a tween can end.
 * The tests run the app for a set time and compare the object's transform with a value worked out
 * by hand.
 */
#include "engine/tween/tween.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(Tweens, LoopByTheirType) {
    const struct {
        LoopType type;
        float midway, end;
    } cases[] = {
        {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};

    for (const auto& [type, midway, end] : cases) {
        TestApp app;
        Object& object = app->scene.Create("Mover");
        const Tween tween =
            TweenPosition(object, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, type);
        // The delay passes once, so 1.75 s is a quarter into the second loop: 2.5 on a restart,
        // 7.5 on the way back, 10 + 2.5 when adding up. The loops end at 0.5 + 2 = 2.5 s.
        app.Run(1.75);
        EXPECT_NEAR(object.Position().x, midway, 1e-3);
        app.Run(0.75);
        EXPECT_FLOAT_EQ(object.Position().x, end);
        EXPECT_FALSE(tween);
    }
}

TEST(Tweens, ASequenceStartsEachStepWhereTheLastEnded) {
    TestApp app;
    Object& object = app->scene.Create("Mover");
    std::string journal;
    Sequence(object)
        .Append(TweenPosition(object, {4, 0, 0}, 0.5f))
        .AppendCallback([&] { journal += "turn "; })
        .AppendInterval(0.5f)
        .Append(TweenPosition(object, {8, 0, 0}, 1))
        .OnComplete([&] { journal += "complete "; })
        .OnKill([&] { journal += "kill"; });
    // Half way through the last move, which runs from 4 to 8: 4 + 4 * 0.75 = 7. A start taken at
    // build time, x = 0, would give 6.
    app.Run(1.5);
    EXPECT_NEAR(object.Position().x, 7, 1e-3); // the default ease is three quarters there at half time
    app.Run(0.6);
    EXPECT_EQ(journal, "turn complete kill");
}

TEST(Tweens, EndWithTheirOwnerOrTheirTag) {
    TestApp app;
    Object &list = app->scene.Create("List"), &row = app->scene.Create("Row"),
           &doomed = app->scene.Create("Doomed");
    TweenScale(row, Vec3(2), 1).SetTag(list);
    TweenScale(doomed, Vec3(2), 1).OnComplete([] { ADD_FAILURE(); });
    KillTweens(list);
    doomed.Destroy();
    app.Run(2);
    EXPECT_EQ(row.localScale, Vec3(1));
}

} // namespace
} // namespace Vantor
