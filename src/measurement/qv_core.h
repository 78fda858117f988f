#pragma once

#include "core/json.h"
#include "engine/scene/single.h"

namespace Vantor {
class MetaKit;
}

namespace Vantor::QV {

/// Starts the measurement services in their order, counts sessions, and keeps the readiness flags that
/// the rest of the game waits on.
class QV_Core final : public Single<QV_Core> {
public:
    std::string appMetricaApiKey_Android; ///< A secret.
    std::string facebookAppId_Android;
    bool enableCrashlyticsReporting = true;
    bool reportUncaughtExceptionsAsFatal = true;
    bool enableDebugLogging = true;
    bool bypassAds = false;

    /// Called once remote configuration is ready. A callback, since cross-promotion builds on this layer.
    std::function<void()> startCrossPromo;

    /// Made on first use.
    static QV_Core& Instance(App& app) { return FindOrCreate(app, "QV_Core"); }

    static bool& LoggingEnabled(App& app) { return app.Shared<State>().loggingEnabled; }
    static bool& BypassAds(App& app) { return app.Shared<State>().bypassAds; }
    static int& SessionCount(App& app) { return app.Shared<State>().sessionCount; }

    /// Firebase's flag means that it is usable; AppMetrica's and Facebook's only that their step ended.
    static bool& IsFirebaseInitialized(App& app) { return app.Shared<State>().firebase; }
    static bool& IsAppMetricaInitialized(App& app) { return app.Shared<State>().appMetrica; }
    static bool& IsFacebookInitialized(App& app) { return app.Shared<State>().facebook; }
    static bool& IsTenjinInitialized(App& app) { return app.Shared<State>().tenjin; }
    static bool& IsFullyInitialized(App& app) { return app.Shared<State>().fully; }
    static bool AreAllSdksReady(App& app) { return IsFullyInitialized(app); }

    static Event<>& OnCoreInitialized(App& app) { return app.Shared<State>().onCoreInitialized; }
    static Event<std::string>& OnInitializationError(App& app) { return app.Shared<State>().onError; }
    static Event<int>& OnSessionStarted(App& app) { return app.Shared<State>().onSessionStarted; }

    /// Read from remote configuration at each call.
    static bool AppsFlyerSendAllEvents(App& app);
    static bool custom_banner(App& app);
    static bool IsRemoteConfigFetched(App& app);

    static Json GetInitializationStatus(App& app);
    static Json GetSessionInfo(App& app);
    static void ResetSessionCount(App& app);

    /// An information line, only while `LoggingEnabled`.
    static void Log(App& app, std::string_view message);

    void LogDebug(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

    /// Repeats one service's step, named in any case, without touching the start-up sequence.
    void ReinitializeSdk(std::string_view sdkName);

    void OnCreate() override;

private:
    struct State {
        bool loggingEnabled = true;
        bool bypassAds = false;
        bool firebase = false, appMetrica = false, facebook = false, tenjin = false, fully = false;
        int sessionCount = 0;
        Event<> onCoreInitialized;
        Event<std::string> onError;
        Event<int> onSessionStarted;
    };

    void TrackSession();
    Routine RunStartUp();
    Routine InitializeFirebase();
    void InitializeAppMetrica();
    Routine AwaitAppMetricaActivation();
    void InitializeFacebook();
    void OnFacebookAnswered();
    /// An exception ends the Facebook step, so that the sequence goes on.
    void GuardFacebook(const std::function<void(MetaKit&)>& step);
    void ReportFailure(std::string_view logLine, std::string eventText) const;

    std::string CurrentAppMetricaKey;
    std::string CurrentFacebookAppId;
};

} // namespace Vantor::QV
