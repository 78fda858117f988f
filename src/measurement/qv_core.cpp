/*
 * Starts the measurement core: it publishes the settings, counts the session and then launches the
 * start-up routine. Settings and session count are held per app, so the static methods work
 * without the component. Feature switches are read from remote configuration at each call and not
 * cached here.
 */
#include "measurement/qv_core.h"

#include "core/log.h"
#include "core/numbers.h"
#include "measurement/qv_remote_config.h"
#include "services/device.h"

namespace Vantor::QV {
namespace {

constexpr const char* SessionCountKey = "Nimbrel_SessionCount";
constexpr const char* Prefix = "[QV.Core] ";

// Updates the count in memory and in the preferences together, and saves at once so that a sudden
// end of the app does not lose the session.
void StoreSessionCount(App& app, int count) {
    QV_Core::SessionCount(app) = count;
    app.prefs.SetInt(SessionCountKey, count);
    app.prefs.Save();
}

} // namespace

void QV_Core::OnCreate() {
    if (!Register()) return;
    // The static Log reads this shared copy, while LogDebug reads the component's own field.
    LoggingEnabled(GetApp()) = enableDebugLogging;
    BypassAds(GetApp()) = bypassAds;
    GetObject().KeepAcrossScenes();

    LogDebug("Nimbrel Core initialization started");
    CurrentAppMetricaKey = appMetricaApiKey_Android;
    CurrentFacebookAppId = facebookAppId_Android;
    TrackSession();
    // Comes last, so the routine finds the keys and the session number already set.
    Start(RunStartUp());
}

void QV_Core::TrackSession() {
    App& app = GetApp();
    // The sum stops at the largest int instead of overflowing; a stored 5 becomes 6.
    StoreSessionCount(app, SaturatingAdd(app.prefs.GetInt(SessionCountKey), 1));
    LogDebug(fmt::format("Session #{} started", SessionCount(app)));
    // Raised after storing, so a listener that reads SessionCount gets the new number.
    OnSessionStarted(app).Raise(SessionCount(app));
}

void QV_Core::ResetSessionCount(App& app) {
    // The next start then counts as session 1.
    StoreSessionCount(app, 0);
}

bool QV_Core::AppsFlyerSendAllEvents(App& app) {
    // Passes true as the default, so events flow unless the configuration turns them off;
    // custom_banner below passes false.
    return QV_RemoteConfig::GetBool(app, "appsflyer_send_all_events", true);
}

bool QV_Core::custom_banner(App& app) {
    return QV_RemoteConfig::GetBool(app, "custom_banner", false);
}
bool QV_Core::IsRemoteConfigFetched(App& app) {
    return QV_RemoteConfig::AllFetched(app);
}

Json QV_Core::GetInitializationStatus(App& app) {
    return Json::Map{{"AppMetrica", IsAppMetricaInitialized(app)},
                     {"Facebook", IsFacebookInitialized(app)},
                     {"Tenjin", IsTenjinInitialized(app)},
                     {"Firebase", IsFirebaseInitialized(app)},
                     {"FullyInitialized", IsFullyInitialized(app)}};
}

Json QV_Core::GetSessionInfo(App& app) {
    const auto& device = app.Service<Device>();
    return Json::Map{{"session_count", SessionCount(app)},
                     {"session_start_time", app.clock.GameTime()},
                     {"platform", device.PlatformName()},
                     {"device_model", device.Model()},
                     {"os_version", device.OsVersion()}};
}

void QV_Core::Log(App& app, std::string_view message) {
    if (LoggingEnabled(app)) Log::Write(Log::Level::Info, message);
}

void QV_Core::LogDebug(std::string_view message) const {
    if (enableDebugLogging) Log::Info("{}{}", Prefix, message);
}

void QV_Core::LogWarning(std::string_view message) const {
    Log::Warning("{}{}", Prefix, message);
}
void QV_Core::LogError(std::string_view message) const {
    Log::Error("{}{}", Prefix, message);
}

} // namespace Vantor::QV
