/*
 * Waits for AppsFlyer conversion data to appear in the preferences and turns it into an install
 * report. Work polls only the flag, then reads the text and hands it to Report, which parses and
 * sends it. A timeout or a text that cannot be parsed ends without a report, so a later launch can
 * try again.
 */
#include "publisher_sdk/apps_flyer_mmp.h"

#include "core/log.h"
#include "publisher_sdk/nb_log.h"
#include "publisher_sdk/nimbrel_analytics.h"
#include "publisher_sdk/nimbrel_settings.h"
#include "services/apps_flyer_kit.h"

namespace Vantor::Nimbrel::Sdk {

void AppsFlyerMmp::BeforeFirstScene(App& app) {
    if (!NimbrelSettings::LoadOrDefault(app).enableAppsFlyerMmp) return;
    if (NimbrelAnalytics::Mmp(app).IsInstallReported()) return;
    Launch<AppsFlyerMmp>(app, "[Nimbrel.AppsFlyerMmp]");
    NBLog::Trace(
        app, "AppsFlyerMmp enabled — polling PrefStore for AppsFlyer conversion data (mmp_install pending).");
}

Routine AppsFlyerMmp::Work() {
    App& app = GetApp();
    const std::function<bool()> isStored = [&app] { return app.prefs.GetInt(CONVERSION_SET_KEY) == 1; };
    co_await Poll(isStored, POLL_INTERVAL_SECONDS, TIMEOUT_SECONDS);

    // The flag is read again because the poll also ends on a timeout. A set flag with an empty
    // text ends here without a report.
    if (!isStored()) {
        NBLog::Trace(app, fmt::format("AppsFlyerMmp timed out after {}s — no AppsFlyer conversion data in "
                                      "PrefStore this session.",
                                      TIMEOUT_SECONDS));
    } else if (const std::string text = app.prefs.GetString(CONVERSION_DATA_KEY); !text.empty()) {
        NBLog::Trace(app, "AppsFlyerMmp: conversion data found in PrefStore — mapping to mmp_install.");
        Report(text);
    }
}

void AppsFlyerMmp::Report(const std::string& conversionText) {
    App& app = GetApp();
    Json data;
    // Parsing is finished before anything is logged, so a bad text leaves no half-made report. The
    // check for a map throws into the same handler.
    try {
        data = app.Service<AppsFlyerKit>().ParseConversionData(conversionText);
        // Going on without a map would mark the install as organic for good.
        if (!data.IsMap()) throw std::runtime_error("the text is not a JSON object");
    } catch (const std::exception& error) {
        Log::Error("[Nimbrel.AppsFlyerMmp] Failed to parse conversion data JSON: {}", error.what());
        return;
    }

    const Prefs::Batch eventsWithTheirMark(app.prefs);
    auto& mmp = NimbrelAnalytics::Mmp(app);
    mmp.LogAttributionSchema("appsflyer_attribution", data);
    // The order is source, campaign, ad set, ad. All four are texts, so the compiler would not
    // notice a swap.
    mmp.LogInstall(data["media_source"].ToText(), data["campaign"].ToText(), data["adset"].ToText(),
                   data["af_ad"].ToText());
}

} // namespace Vantor::Nimbrel::Sdk
