/*
 * Brings the measurement services up one after another in a coroutine, each stage waiting on a
 * shared flag or condition before the next begins: network, Firebase, remote configuration,
 * AppMetrica, Facebook, then the overall flag and its event. Failures are logged and raised as an
 * error event through one path. A failed AppMetrica or Facebook step still sets its flag, so the
 * sequence moves on, while a failed Firebase check leaves its flag false and holds back all that
 * follows. The steps can also be run again by name, and they then write the same flags.
 */
#include "core/strings.h"
#include "measurement/qv_core.h"
#include "measurement/qv_remote_config.h"
#include "publisher_sdk/nimbrel_analytics.h"
#include "services/app_metrica_kit.h"
#include "services/device.h"
#include "services/firebase_kit.h"
#include "services/meta_kit.h"

#include <fmt/core.h>

#include <array>

namespace Vantor::QV {
namespace {

// Measured by adding up the game clock's frame deltas, not wall time.
constexpr float AppMetricaLimitSeconds = 5;

// The names are indexed by the enum's number, so their order must follow that of DependencyStatus.
// A value of 1 gives "UnavailableDisabled", and one past the last name makes at() throw.
const char* StatusName(FirebaseKit::DependencyStatus status) {
    constexpr std::array Names{"Available", "UnavailableDisabled", "UnavailableUpdateRequired",
                               "UnavailableOther"};
    return Names.at(static_cast<std::size_t>(status));
}

} // namespace

Routine QV_Core::RunStartUp() {
    App& app = GetApp();
    co_await Until([&app] { return app.Service<Device>().IsNetworkReachable(); });
    LogDebug("Internet connection detected, starting SDK initialization");

    // After a failed check the sequence rests here; the loading screen's own limit starts the game.
    co_await InitializeFirebase();
    // The step has ended by now, so this waits only after a failed check. A later
    // ReinitializeSdk("firebase") that succeeds raises the flag and lets the sequence continue
    // from here.
    co_await Until([&app] { return IsFirebaseInitialized(app); });

    Nimbrel::Sdk::NimbrelAnalytics::Initialize(app);
    // Without the component nothing runs its fetch, so AllFetched would not rise and the wait
    // would not end.
    if (QV_RemoteConfig::Instance(app))
        co_await Until([&app] { return QV_RemoteConfig::AllFetched(app); });
    else
        LogWarning("QV_RemoteConfig component not in scene — using in-code config defaults.");

    if (startCrossPromo) startCrossPromo();
    InitializeAppMetrica();
    // Ends on activation, on the time limit or on an exception, since each of them raises the
    // flag.
    co_await Until([&app] { return IsAppMetricaInitialized(app); });
    InitializeFacebook();
    // Facebook's flag rises at once if the kit was already initialized, otherwise when its
    // callback runs or a step throws. No time limit applies here.
    co_await Until([&app] { return IsAppMetricaInitialized(app) && IsFacebookInitialized(app); });

    // Set before the event, so that a listener asking AreAllSdksReady gets true.
    IsFullyInitialized(app) = true;
    LogDebug("Nimbrel Core fully initialized");
    OnCoreInitialized(app).Raise();
}

Routine QV_Core::InitializeFirebase() {
    App& app = GetApp();
    LogDebug("Initializing Firebase");
    auto& firebase = app.Service<FirebaseKit>();
    const auto check = firebase.CheckAndFixDependencies();
    co_await Until([&check] { return check.IsCompleted(); });

    // The fault is tested first, so that Result is read only from a check that ended without one.
    if (check.IsFaulted()) {
        ReportFailure("Firebase dependency check failed: " + check.Error(), "Firebase: " + check.Error());
        IsFirebaseInitialized(app) = false;
    } else if (check.Result() != FirebaseKit::DependencyStatus::Available) {
        const std::string status = StatusName(check.Result());
        ReportFailure("Could not resolve Firebase dependencies: " + status,
                      "Firebase dependencies: " + status);
        IsFirebaseInitialized(app) = false;
    } else {
        firebase.ObtainDefaultApp();
        if (enableCrashlyticsReporting) {
            firebase.SetReportUncaughtExceptionsAsFatal(reportUncaughtExceptionsAsFatal);
            LogDebug("Firebase Crashlytics configured");
        }
        // Raised after the default app is obtained, because RunStartUp and the remote
        // configuration fetch go on once it is true.
        IsFirebaseInitialized(app) = true;
        LogDebug("Firebase initialized successfully");
    }
}

void QV_Core::InitializeAppMetrica() {
    // One asterisk stands for each character, so the log shows the key's length but not its text.
    LogDebug("Initializing AppMetrica with key: " + std::string(CountCharacters(CurrentAppMetricaKey), '*'));
    try {
        GetApp().Service<AppMetricaKit>().Activate(CurrentAppMetricaKey);
        Start(AwaitAppMetricaActivation());
    } catch (const std::exception& error) {
        const std::string message = error.what();
        ReportFailure("AppMetrica initialization failed: " + message, "AppMetrica: " + message);
        // RunStartUp waits on this flag with no limit of its own, so it must rise on this path
        // too.
        IsAppMetricaInitialized(GetApp()) = true;
    }
}

Routine QV_Core::AwaitAppMetricaActivation() {
    App& app = GetApp();
    const auto& appMetrica = app.Service<AppMetricaKit>();
    float elapsed = 0;
    // Activation is tested before the first wait, so a kit that is already active costs no frame.
    // At 0.02 seconds a frame the loop gives up after about 250 frames.
    while (!appMetrica.IsActivated() && elapsed < AppMetricaLimitSeconds) {
        elapsed += app.clock.GameDelta();
        co_await NextFrame();
    }

    IsAppMetricaInitialized(app) = true;
    if (appMetrica.IsActivated())
        LogDebug("AppMetrica activated successfully");
    else
        LogWarning("AppMetrica activation timeout");
}

void QV_Core::InitializeFacebook() {
    LogDebug("Initializing Facebook SDK with App ID: " + CurrentFacebookAppId);
    GuardFacebook([this](MetaKit& meta) {
        if (!meta.IsInitialized()) {
            // The flag stays as it is on this path, and OnFacebookAnswered raises it later.
            meta.Initialize(WhileAlive(*this, [this] { OnFacebookAnswered(); }));
            return;
        }
        meta.ActivateApp();
        IsFacebookInitialized(GetApp()) = true;
        LogDebug("Facebook SDK already initialized, activated app");
    });
}

void QV_Core::OnFacebookAnswered() {
    // Needs a guard of its own, because the one in InitializeFacebook may have been left by the
    // time the kit calls back.
    GuardFacebook([this](MetaKit& meta) {
        if (meta.IsInitialized()) {
            meta.ActivateApp();
            LogDebug("Facebook SDK initialized and activated");
        } else {
            ReportFailure("Facebook SDK initialization failed", "Facebook SDK failed to initialize");
        }
        IsFacebookInitialized(GetApp()) = true;
    });
}

void QV_Core::GuardFacebook(const std::function<void(MetaKit&)>& step) {
    try {
        // The service lookup is inside the try as well, so a throw there also ends the step.
        step(GetApp().Service<MetaKit>());
    } catch (const std::exception& error) {
        const std::string message = error.what();
        ReportFailure("Facebook initialization failed: " + message, "Facebook: " + message);
        IsFacebookInitialized(GetApp()) = true;
    }
}

void QV_Core::ReportFailure(std::string_view logLine, std::string eventText) const {
    LogError(logLine);
    OnInitializationError(GetApp()).Raise(std::move(eventText));
}

void QV_Core::ReinitializeSdk(std::string_view sdkName) {
    // Lowered first, so "Facebook" and "FACEBOOK" pick the same step. No flag is cleared
    // beforehand: a service marked ready stays so while its step repeats, and only a failed
    // Firebase check sets one back to false.
    const std::string name = ToLower(sdkName);
    if (name == "appmetrica")
        InitializeAppMetrica();
    else if (name == "facebook")
        InitializeFacebook();
    else if (name == "firebase")
        Start(InitializeFirebase());
    else if (name != "tenjin")
        LogWarning(fmt::format("Unknown SDK: {}", sdkName));
}

} // namespace Vantor::QV
