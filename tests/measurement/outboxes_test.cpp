/*
 * Checks the two outboxes that keep events in the preferences until the services take them:
 * EventDispatcher for Firebase, stored as NBSdk_FbQ, and QV_EventQueue for the others, stored as
 * QV_NonFirebaseQ. A tracked event enters both and is saved as JSON. The tests read that stored
 * text, then overfill it, damage it, make services or saving fail and start the app anew, and
 * compare the journals with what was tracked. What they ask for throughout is that events arrive
 * once and in order.
 */
#include "measurement/qv_event_queue.h"
#include "publisher_sdk/event_dispatcher.h"
#include "support/measured_app.h"
#include "support/outboxes.h"

#include <sqlite3.h>

#include <set>

namespace Vantor {
namespace {

using Nimbrel::Sdk::EventDispatcher;
using Service = ServiceModes::Name;
using testing::ElementsAre;
using testing::Gt;

TEST(Outboxes, KeepTheirStoredForms) {
    MeasuredApp app;
    app.Launch();
    app.Analytics().TrackEvent("shot", Json::Map{{"n", 5}, {"x", 2.5}, {"bad", "\xff"}});

    // No frame runs after the event, so it still waits in both stores. This queue keeps each value
    // as text beside a type name, while the other keeps the whole map as one JSON text. The
    // invalid byte \xff becomes the replacement character in both.
    EXPECT_EQ(app->prefs.GetString("NBSdk_FbQ"),
              R"({"events":[{"eventName":"shot","parameters":[{"key":"n","value":"5","type":"long"},)"
              R"({"key":"x","value":"2.5","type":"double"},{"key":"bad","value":"�","type":"string"}],)"
              R"("timestamp":"2027-01-10T15:00:00.0000000Z"}]})");
    EXPECT_EQ(
        app->prefs.GetString("QV_NonFirebaseQ"),
        R"({"events":[{"kind":"event","sentMeta":false,"sentAppMetrica":false,"name":"shot",)"
        R"("paramsJson":"{\"n\":5,\"x\":2.5,\"bad\":\"�\"}","adRevenue":0.0,"adCurrency":"","adNetwork":"",)"
        R"("adUnitId":"","adPlacementId":"","adTypeCode":0,"adPrecision":"","adapterClass":"","sessionCount":0}]})");
}

TEST(Outboxes, DropTheOldestWhenFull) {
    MeasuredApp app;
    app.Launch();
    {
        // Gathers the saves of 1001 events into one write; the scope ends before the stores are
        // read back.
        const Prefs::Batch oneWrite(app->prefs);
        for (int i = 1; i <= 1001; ++i) app.Analytics().TrackEvent(fmt::format("e{}", i));
    }
    const Json::List firebase = app.Stored("NBSdk_FbQ")["events"].Items();
    const Json::List others = app.Stored("QV_NonFirebaseQ")["events"].Items();
    ASSERT_EQ(firebase.size(), 1000u);
    ASSERT_EQ(others.size(), 500u);
    // The limits are 1000 and 500, so 1001 events push out one here, leaving e2 in front, and 501
    // from the other queue, leaving e502.
    EXPECT_EQ(firebase.front()["eventName"].ToText(), "e2");
    EXPECT_EQ(others.front()["name"].ToText(), "e502");
    // Logged once in all, not for each event that was pushed out.
    EXPECT_EQ(app.log.Count("dropped the oldest"), 1);
}

TEST(Outboxes, StartEmptyWhenDamaged) {
    // Text that breaks off, items of the wrong type, a bare null, and brackets nested 200,000
    // deep, which would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& damage :
         {std::string(R"({"events":[{"kind":)"), std::string(R"({"events":[1,2]})"), std::string("null"),
          std::string(200'000, '[')}) {
        MeasuredApp app;
        app->prefs.SetString("NBSdk_FbQ", damage);
        app->prefs.SetString("QV_NonFirebaseQ", damage);
        app.Launch();
        app.Analytics().TrackEvent("shot");
        app.Run(2);
        EXPECT_THAT(app.Received("firebase").Names(), ElementsAre("shot"));
        EXPECT_THAT(app.Received("appmetrica").Names(), ElementsAre("shot"));
    }
}

TEST(Outboxes, KeepWhatIsStoredWhenFirstUsedWhileASceneIsBuilt) {
    MeasuredApp app;
    for (const char* name : {"first", "second"}) {
        app.Restart();
        // The first use of both outboxes falls inside the building of a scene. An outbox that took
        // an event before loading its store would overwrite what the previous process left, and
        // the counts below would be 1.
        app->scene.Build([&] {
            QV_EventQueue::Instance(*app).Enqueue(name, {});
            EventDispatcher::CreateAndStart(*app).LogEvent(name, {});
        });
    }
    EXPECT_EQ(app.Stored("NBSdk_FbQ")["events"].Items().size(), 2u);
    EXPECT_EQ(app.Stored("QV_NonFirebaseQ")["events"].Items().size(), 2u);
}

TEST(Outboxes, FirebaseRetriesItsHeadEverMoreSlowlyAndKeepsTheOrder) {
    MeasuredApp app;
    app.Relaunch();
    app.Switch(Service::Firebase, ServiceMode::Fail);
    auto& outbox = EventDispatcher::CreateAndStart(*app);
    // Parameters are converted by their type name on delivery: five is no long and is dropped, the
    // padded 1e2 becomes 100.0, and the entry without a name is dropped. The event itself still
    // goes out.
    outbox.LogEvent("first", {{"n", "five", "long"}, {"x", " 1e2 ", "double"}, {"", "nameless", "string"}});
    outbox.LogEvent("second", {});
    app.Run(7); // Attempts at 0, 1, 3 and 6 s; the next is due at 10.
    EXPECT_EQ(app.log.Count("Firebase LogEvent('first') failed"), 4);
    // The wait grows by a second with each failure: 1, 2, 3, then 4.
    EXPECT_TRUE(app.log.Contains("(attempt 4), retrying in 4s"));

    app.Switch(Service::Firebase, ServiceMode::Ok);
    app.Run(2.5);
    // At 9.5 s the service works again, but the retry is not due until 10, so both events still
    // wait. The next second passes that point and delivers them in order.
    EXPECT_EQ(outbox.GetQueueSize(), 2u);
    app.Run(1);
    EXPECT_THAT(app.Received("firebase").Names(), ElementsAre("first", "second"));
    EXPECT_THAT(app.Received("firebase").All("first"),
                ElementsAre(R"({"x":100.0,"event_type":"nb_analytics","session":1})"));
}

TEST(Outboxes, FirebaseCountsAttemptsAfreshWhenAFullQueueDropsItsHead) {
    MeasuredApp app;
    app.Relaunch();
    app.Switch(Service::Firebase, ServiceMode::Fail);
    auto& outbox = EventDispatcher::CreateAndStart(*app);
    outbox.LogEvent("doomed", {});
    app.Run(7); // Attempts at 0, 1, 3 and 6 s; the next is due at 10.
    {
        const Prefs::Batch oneWrite(app->prefs);
        // With doomed already queued, this makes one event more than the queue holds, so doomed is
        // dropped and e1 becomes the head.
        for (std::size_t i = 1; i <= EventDispatcher::MAX_QUEUE; ++i)
            outbox.LogEvent(fmt::format("e{}", i), {});
    }
    app.Run(3.5);
    // At 10.5 s the retry due at 10 has run. It must count as the first attempt for e1; a counter
    // carried over from doomed would say attempt 5.
    EXPECT_TRUE(app.log.Contains("Firebase LogEvent('e1') failed (attempt 1), retrying in 1s"));
    EXPECT_EQ(app.log.Count("Firebase LogEvent('doomed') failed"), 4);
}

TEST(Outboxes, DeliverEachEventOnceAndInOrderAfterAnyOutageAndAKill) {
    for (const Service service : {Service::Network, Service::Firebase, Service::Meta, Service::AppMetrica,
                                  Service::AppsFlyer, Service::Remote}) {
        // Fail answers with an error and Silent gives no answer at all, so a queue that moves on
        // only after a reply is tested both ways.
        for (const ServiceMode mode : {ServiceMode::Fail, ServiceMode::Silent}) {
            SCOPED_TRACE(
                fmt::format("service {}, mode {}", static_cast<int>(service), static_cast<int>(mode)));
            MeasuredApp app;
            app.Switch(service, mode);
            app.Launch();
            for (const char* name : {"first", "second", "third"}) {
                app.Analytics().TrackEvent(name);
                app.Run(3);
            }
            // Ends the process with whatever it still has queued; the journals of both runs
            // together must then show each event once.
            app.Relaunch();

            EXPECT_THAT(app.Received("firebase").Names(), ElementsAre("first", "second", "third"));
            EXPECT_THAT(app.Received("appmetrica").Names(), ElementsAre("first", "second", "third"));
            auto meta = app.Received("meta").Names();
            // Meta's journal also holds this entry, which the test did not track.
            std::erase(meta, "activate_app");
            EXPECT_THAT(meta, ElementsAre("first", "second", "third"));
        }
    }
}

TEST(Outboxes, HandAServiceOnlyWhatTheStoreHoldsUnlessSavingFails) {
    // OneAtATime tracks the next event when no outbox service has one waiting. OneInEachFrame does
    // not wait, so new events overlap deliveries. WhileSavingFails goes one at a time too, but
    // starts with the store locked.
    enum class Flow { OneAtATime, OneInEachFrame, WhileSavingFails };
    for (const Flow flow : {Flow::OneAtATime, Flow::OneInEachFrame, Flow::WhileSavingFails}) {
        SCOPED_TRACE(static_cast<int>(flow));
        MeasuredApp app;
        app.Launch();
        app.Run(2);
        // Another program's write lock makes every commit fail until it is let go, half way through.
        sqlite3* blocker = nullptr;
        if (flow == Flow::WhileSavingFails) {
            sqlite3_open((app.folder.Path() / "prefs.sqlite").c_str(), &blocker);
            // BEGIN IMMEDIATE takes the write lock at once and not at the first write, so commits
            // fail from here on.
            ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        // Each outbox's error lines in the first turn whose commit fails, and in the next that commits.
        constexpr std::array ErrorLines{"[QV_EventQueue] persist failed: the preference store was not saved",
                                        "Failed to persist event queue: the preference store was not saved"};
        std::vector<int> linesBefore(ErrorLines.size()), linesWhenFailing, linesWhenSavingAgain;
        app->onSettled.Listen(*app, [&] {
            std::vector<int> added;
            for (std::size_t i = 0; i < ErrorLines.size(); ++i) {
                const int lines = app.log.Count(ErrorLines[i]);
                // The exchange stores the new total and yields the old one, so the difference is
                // what this turn added: a total of 5 after 3 gives 2.
                added.push_back(lines - std::exchange(linesBefore[i], lines));
            }
            // Each list is filled once, by the first turn that fits, and the second list cannot be
            // filled before the first.
            if (app->prefs.IsFailing() && linesWhenFailing.empty()) linesWhenFailing = added;
            if (!app->prefs.IsFailing() && !linesWhenFailing.empty() && linesWhenSavingAgain.empty())
                linesWhenSavingAgain = added;
        });
        const auto received = [&](const char* service) {
            std::vector<std::string> names = app.Received(service).Names();
            // Keeps the test's own events, e1 to e60, and leaves out what a service records by
            // itself.
            std::erase_if(names, [](const std::string& name) { return !name.starts_with("e"); });
            return names;
        };

        // An event early in a frame; the frame's saves reach the file only at its end.
        constexpr int Events = 60;
        std::string tracked;
        int events = 0;
        std::vector<std::string> early;
        app->onPoll.Listen(*app, [&] {
            // Cleared before the early return below; otherwise a name from an earlier frame,
            // delivered properly since, would be reported as sent too early.
            tracked.clear();
            const bool isWaiting = std::ranges::any_of(OutboxServices, [&](const char* service) {
                return !WaitingFor(service, app->prefs).empty();
            });
            if (events == Events || (flow != Flow::OneInEachFrame && isWaiting)) return;
            // Half way, before e31, closing the connection rolls back its transaction and frees
            // the lock. The exchange leaves a null pointer, so this happens once.
            if (blocker && events == Events / 2) sqlite3_close(std::exchange(blocker, nullptr));
            tracked = fmt::format("e{}", ++events);
            app.Analytics().TrackEvent(tracked);
        });
        app->onDraw.Listen(*app, [&] {
            for (const char* service : OutboxServices)
                if (!tracked.empty() && std::ranges::count(received(service), tracked) > 0)
                    early.push_back(fmt::format("{} {}", service, tracked));
        });
        app.Run(flow == Flow::OneInEachFrame ? 1 : 60);

        if (flow == Flow::WhileSavingFails) {
            EXPECT_TRUE(app.log.Contains("[QV_EventQueue] persist failed"));
            EXPECT_TRUE(app.log.Contains("Failed to persist event queue"));
            EXPECT_THAT(linesWhenFailing, ElementsAre(Gt(0), Gt(0))) << "in the first turn that fails";
            EXPECT_THAT(linesWhenSavingAgain, ElementsAre(0, 0)) << "in the turn that saves again";
            EXPECT_EQ(events, Events) << "the outboxes go on in memory";
        } else {
            EXPECT_THAT(early, testing::IsEmpty())
                << "sent in the frame that queued it, which a kill would undo";
        }
        if (flow == Flow::OneInEachFrame) {
            for (const char* service : OutboxServices)
                EXPECT_GE(received(service).size(), 20U) << service << ", while the events keep coming";
        }

        app.Run(3);
        // Whatever is still stored must arrive now. An event that was delivered but not removed
        // from the store would arrive again, and the set below would then be smaller than the
        // list.
        app.Relaunch();
        app.Run(3);
        for (const char* service : OutboxServices) {
            const std::vector<std::string> names = received(service);
            EXPECT_EQ(names.size(), static_cast<std::size_t>(Events)) << service;
            EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size())
                << service << " got one twice";
        }
    }
}

TEST(Outboxes, MapAdFormatsToAppMetricaTypes) {
    // Letter case does not matter, INTER and interstitial share a code, and both AppOpen and an
    // empty format end at 6.
    for (const auto& [format, code] : {std::pair{"banner", 1},
                                       {"INTER", 2},
                                       {"interstitial", 2},
                                       {"Mrec", 3},
                                       {"native", 4},
                                       {"REWARDED", 5},
                                       {"AppOpen", 6},
                                       {"", 6}})
        EXPECT_EQ(AppMetricaAdTypeCode(format), code) << format;
}

} // namespace
} // namespace Vantor
