/*
 * Checks how QV_Core brings the measurement services up: it waits for the network, then starts
 * Firebase, the remote config, AppMetrica and Facebook in turn and reports itself ready. Tests
 * switch a service to fail or stay silent, run the app for some seconds, and read the log, the
 * error event and the ready state. The log serves as the record of order, so its wording matters
 * here.
 */
#include "desktop/measurement/local_firebase_kit.h"
#include "measurement/qv_remote_config.h"
#include "support/measured_app.h"

namespace Vantor {
namespace {

using QV::QV_Core;
using Service = ServiceModes::Name;

TEST(MeasurementStartUp, WaitsForTheNetworkThenStartsEachServiceInOrder) {
    MeasuredApp app;
    app.options.settings.testMode = true;
    app.options.settings.values.Set("measurement", Json::Map{{"appMetricaApiKey_Android", "s3cret"}});
    app.Switch(Service::Network, ServiceMode::Fail);
    // Logging from the hook gives the promotions a place in the log, where their turn can be
    // checked with the other steps.
    app.Launch().startCrossPromo = [] { Log::Info("promotions started"); };
    app.Run(3);
    EXPECT_FALSE(app.log.Contains("Initializing Firebase"));

    app.Switch(Service::Network, ServiceMode::Ok);
    app.Run(2);
    auto line = app.log.lines.begin();
    for (const char* step :
         {"Session #1 started", "Firebase initialized successfully", "Initialize() complete",
          "[QV_RemoteConfig] ready", "promotions started", "AppMetrica with key: ******",
          "AppMetrica activated", "Facebook SDK initialized and", "Core fully initialized"}) {
        // The search goes on from the last match, so a step logged before its predecessor is not
        // found and fails the test.
        line = std::find_if(line, app.log.lines.end(),
                            [&](const auto& l) { return l.text.find(step) != l.text.npos; });
        ASSERT_NE(line, app.log.lines.end()) << step;
    }
    EXPECT_FALSE(app.log.Contains("s3cret"));
    // Tenjin stays false, and the start still counts as complete.
    EXPECT_EQ(
        QV_Core::GetInitializationStatus(*app).Dump(),
        R"({"AppMetrica":true,"Facebook":true,"Tenjin":false,"Firebase":true,"FullyInitialized":true})");
    EXPECT_EQ(dynamic_cast<LocalFirebaseKit&>(app->Service<FirebaseKit>()).reportsExceptionsAsFatal, true);
}

TEST(MeasurementStartUp, GoesOnPastOnlyTheFailuresItCanDoWithout) {
    const struct {
        Service service;
        ServiceMode mode;
        // Two cases stop the start for good: Firebase failing and Meta giving no answer. A silent
        // AppMetrica does not, because its activation times out.
        bool finishes;
        const char* line;
        int errors;
    } cases[] = {
        {Service::Firebase, ServiceMode::Fail, false,
         "Could not resolve Firebase dependencies: UnavailableOther", 1},
        {Service::Remote, ServiceMode::Fail, true, "fetch failed — using last-activated values", 0},
        {Service::AppMetrica, ServiceMode::Fail, true, "AppMetrica initialization failed: ", 1},
        {Service::AppMetrica, ServiceMode::Silent, true, "AppMetrica activation timeout", 0},
        {Service::Meta, ServiceMode::Fail, true, "Facebook SDK initialization failed", 1},
        {Service::Meta, ServiceMode::Silent, false, "Initializing Facebook SDK", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        MeasuredApp app;
        app.options.settings.testMode = true;
        int errors = 0;
        // Listens before the launch, so that errors raised early in the start are counted.
        QV_Core::OnInitializationError(*app).Listen(*app, [&](const std::string&) { ++errors; });
        app.Switch(c.service, c.mode);
        app.Launch();
        app.Run(7);
        EXPECT_EQ(QV_Core::AreAllSdksReady(*app), c.finishes);
        EXPECT_TRUE(app.log.Contains(c.line));
        EXPECT_EQ(errors, c.errors);
    }
}

TEST(MeasurementStartUp, ResumesWhenFirebaseIsReinitialized) {
    MeasuredApp app;
    app.Switch(Service::Firebase, ServiceMode::Fail);
    // The core is added by itself, without the rest of the launch, which is why the log later says
    // that the remote config component is missing.
    auto& core = app.Add<QV_Core>();
    app.Run(1);
    app.Switch(Service::Firebase, ServiceMode::Ok);
    // The odd capitals are deliberate input: the name is matched without regard to case. The
    // unknown name after it is logged and does not disturb the start.
    core.ReinitializeSdk("FireBase");
    core.ReinitializeSdk("Abacus");
    app.Run(1);
    EXPECT_TRUE(QV_Core::AreAllSdksReady(*app));
    EXPECT_TRUE(app.log.Contains("QV_RemoteConfig component not in scene"));
    EXPECT_TRUE(app.log.Contains("[QV.Core] Unknown SDK: Abacus"));
}

TEST(MeasurementStartUp, CountsOneSessionALaunchAndIsQuietAsShipped) {
    MeasuredApp app;
    app.Relaunch();
    app.Relaunch();
    // A second core in the same process must not count another session: two launches give 2.
    app->scene.Create("Second").Add<QV_Core>();
    EXPECT_EQ(QV_Core::SessionCount(*app), 2);
    EXPECT_EQ(app->prefs.GetInt("NBSdk_session"), 2);
    // Without test mode the core logs nothing under its own tag.
    EXPECT_FALSE(app.log.Contains("[QV.Core]"));

    QV_Core::ResetSessionCount(*app);
    app.Relaunch();
    // The reset sets the count back, so the next launch is session 1 again.
    EXPECT_EQ(QV_Core::GetSessionInfo(*app)["session_count"].AsInt(), 1);
}

} // namespace
} // namespace Vantor
