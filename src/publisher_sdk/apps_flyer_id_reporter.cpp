/*
 * Waits until the AppsFlyer kit hands out its id, then sends it as one analytics event.
 * BeforeFirstScene launches the hook, and Work polls TryCaptureId until `_id` is filled or the
 * time is up. The sent mark is written only after a capture, so a launch that times out leaves the
 * next one free to try.
 */
#include "publisher_sdk/apps_flyer_id_reporter.h"

#include "publisher_sdk/nb_log.h"
#include "publisher_sdk/nimbrel_analytics.h"
#include "publisher_sdk/nimbrel_settings.h"
#include "services/apps_flyer_kit.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel::Sdk {

void AppsFlyerIdReporter::BeforeFirstScene(App& app) {
    if (!NimbrelSettings::LoadOrDefault(app).enableAppsFlyerMmp || app.prefs.GetInt(SENT_GUARD_KEY) == 1)
        return;
    Launch<AppsFlyerIdReporter>(app, "[Nimbrel.AppsFlyerIdReporter]");
    NBLog::Trace(app,
                 "AppsFlyerIdReporter enabled — waiting for AppsFlyer SDK init to capture the AppsFlyer ID.");
}

Routine AppsFlyerIdReporter::Work() {
    App& app = GetApp();
    const std::function<bool()> hasId = [this] { return TryCaptureId(); };
    co_await Poll(hasId, POLL_INTERVAL_SECONDS, TIMEOUT_SECONDS);

    // The poll also ends on a timeout, so `_id` itself tells the two outcomes apart.
    if (_id.empty()) {
        NBLog::Trace(app,
                     fmt::format("AppsFlyerIdReporter timed out after {}s — AppsFlyer ID unavailable (SDK "
                                 "not initialized this session?). Will retry next launch.",
                                 TIMEOUT_SECONDS));
        co_return;
    }
    NBLog::Info(fmt::format("AppsFlyer ID captured: {} — firing 'appsflyer_id'.", _id));
    const Prefs::Batch eventWithItsMark(app.prefs);
    NimbrelAnalytics::TrackEvent(app, "appsflyer_id", Json::Map{{"appsflyer_id", _id}});
    app.prefs.SetInt(SENT_GUARD_KEY, 1);
}

bool AppsFlyerIdReporter::TryCaptureId() {
    try {
        // If the call throws, `_id` stays empty and the next poll simply tries again.
        _id = GetApp().Service<AppsFlyerKit>().GetAppsFlyerId();
    } catch (const std::exception& error) {
        NBLog::Trace(GetApp(), fmt::format("AppsFlyerIdReporter: getAppsFlyerId() threw: {}", error.what()));
    }
    return !_id.empty();
}

} // namespace Vantor::Nimbrel::Sdk
