/*
 * Tests object lifecycle, scene loading, routines, events and the clock by advancing a TestApp by
 * hand and checking what happened. Recorder writes its callbacks to a shared journal, which lets a
 * test check their order as well as their number. Runner adds no behaviour of its own and serves
 * as the owner of routines, delayed calls and listeners.
 */
#include "engine/scene/single.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

struct Recorder : Component {
    explicit Recorder(Journal& shared) : journal(shared) {}

    void OnCreate() override { journal.push_back("create"); }
    void OnShow() override { journal.push_back("show"); }
    void OnFirstFrame() override { journal.push_back("first"); }
    void OnStep() override { journal.push_back("step"); }
    void OnFrame() override { journal.push_back("frame"); }
    void OnHide() override { journal.push_back("hide"); }
    void OnDestroy() override { journal.push_back("destroy"); }

    // Borrowed, so the journal must outlive the component: OnHide and OnDestroy still write to it.
    Journal& journal;
};

struct Runner : Component {};

Routine Count(int& count, double seconds) {
    while (true) {
        ++count;
        co_await GameSeconds(seconds);
    }
}

TEST(Scene, AnObjectHiddenAsItIsSpawnedWaitsForItsFirstFrame) {
    Journal journal;
    TestApp app;
    Object& level =
        app->scene.Spawn([&](Object& root) { root.AddChild("Cube").Add<Recorder>(journal); }, Vec3(0));
    level.Hide();
    app.Frames(5);
    EXPECT_THAT(journal, ElementsAre("create", "show", "hide"));

    journal.clear();
    level.Show();
    // One step's worth of time gives one step and one frame. The zero-length frame after Destroy
    // gives a frame without a step, and only after that come hide and destroy.
    app->RunFrame(Clock::StepSeconds);
    const Handle<Object> cube = level.Children().front();
    level.Destroy();
    EXPECT_TRUE(cube);
    app->RunFrame(0);
    EXPECT_FALSE(cube);
    EXPECT_THAT(journal, ElementsAre("show", "first", "step", "frame", "frame", "hide", "destroy"));
}

TEST(Scene, ALoadKeepsOnlyWhatAskedToBeKept) {
    struct Keeper : Single<Keeper> {
        void OnCreate() override {
            if (Register()) GetObject().KeepAcrossScenes();
        }
    };
    TestApp app;
    const Keeper& first = app.Add<Keeper>();
    const Handle<Runner> ordinary = app.Add<Runner>();
    // The new scene brings a second Keeper; the first stays the registered instance and the second
    // one's object is removed.
    app->scene.Define("Next", [](App& owner) { owner.scene.Create("Copy").Add<Keeper>(); });
    app->scene.Load("Next");
    app.Frames();
    EXPECT_FALSE(ordinary);
    EXPECT_EQ(Keeper::Instance(*app), &first);
    EXPECT_EQ(app->scene.FindNamed("Copy"), nullptr);
}

TEST(Routines, StopWhenHiddenWhileDelayedCallsGoOn) {
    TestApp app;
    Runner& runner = app.Add<Runner>();
    int ticks = 0, calls = 0;
    runner.Start(Count(ticks, 0.3));
    runner.After(1, [&] { ++calls; });
    runner.After(3, [&] { ++calls; });
    EXPECT_EQ(ticks, 1);
    // Frames last 1/60 s, so the 0.3 s wait ends on frame 18, not 17.
    app.Frames(17);
    EXPECT_EQ(ticks, 1);
    app.Frames(1);
    EXPECT_EQ(ticks, 2);

    // Hiding ends the routine for good, as showing does not resume it. The call due at 1 s still
    // arrives while hidden; the one due at 3 s is dropped, because the runner is destroyed at 2.3
    // s.
    runner.GetObject().Hide();
    app.Run(1);
    runner.GetObject().Show();
    app.Run(1);
    runner.Destroy();
    app.Run(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(calls, 1);
}

Routine Fail() {
    co_await RealSeconds(0.1);
    throw std::runtime_error("out of cubes");
}

Routine DestroySelfThenFail(Runner& runner, bool destroys, Journal& journal) {
    // Too long for the usual in-place string buffer, so reading it after DestroyNow shows that the
    // running routine's locals are still alive.
    const std::string local(64, 'x');
    co_await NextFrame();
    if (destroys) runner.GetObject().DestroyNow();
    journal.push_back(local.substr(0, 1));
    co_await Fail();
    journal.push_back("unreachable");
}

TEST(Routines, MayDestroyTheirOwnerOrThrowWithoutHarmingTheFrame) {
    TestApp app;
    app.log.ExpectException("Runner: out of cubes");
    app->clock.timeScale = 0;
    Journal journal;
    for (const bool destroys : {true, false}) {
        Runner& runner = app.Add<Runner>();
        runner.Start(DestroySelfThenFail(runner, destroys, journal));
    }
    app.Run(1);
    EXPECT_THAT(journal, ElementsAre("x", "x"));
    EXPECT_EQ(app.log.Count("Runner: out of cubes"), 1);
}

TEST(Events, StayValidWhenAListenerChangesThem) {
    TestApp app;
    Runner &first = app.Add<Runner>(), &second = app.Add<Runner>();
    Event<> event;
    Journal journal;
    event.Listen(first, [&] {
        // Clearing takes effect within the current Raise, so "removed" is never written, while the
        // listener added next waits for the following Raise.
        event.Clear();
        event.Listen(second, [&] { journal.push_back("added"); });
        journal.push_back("first");
    });
    event.Listen(second, [&] { journal.push_back("removed"); });
    event.Raise();
    event.Raise();
    second.DestroyNow();
    event.Raise();
    EXPECT_THAT(journal, ElementsAre("first", "added"));
}

TEST(Clock, CapsLongFramesAndStandsStillInTheBackground) {
    TestApp app;
    const UtcTime start = app->clock.UtcNow();
    app->RunFrame(5);
    app->SetPaused(true);
    app->RunFrame(60);
    EXPECT_DOUBLE_EQ(app->clock.GameTime(), Clock::LongestFrame);
    EXPECT_EQ(app->clock.UtcNow() - start, std::chrono::seconds(65));
}

} // namespace
} // namespace Vantor
