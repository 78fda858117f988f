/*
 * Starts the SDK without a call from the game. BeforeFirstScene launches a hook object, whose Work
 * polls until Firebase is ready, the game has initialised the SDK itself, or time runs out.
 */
#include "publisher_sdk/nb_auto_init.h"

#include "publisher_sdk/nb_log.h"
#include "publisher_sdk/nimbrel_analytics.h"
#include "publisher_sdk/nimbrel_settings.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel::Sdk {

void NBAutoInit::BeforeFirstScene(App& app) {
    if (!NimbrelSettings::LoadOrDefault(app).autoInitialize || NimbrelAnalytics::IsInitialized(app)) return;
    // Set before the first scene can track events: while it holds, TrackEvent does not warn that
    // Initialize is still to come.
    app.Shared<NimbrelAnalytics::State>()._autoInitPolling = true;
    Launch<NBAutoInit>(app, "[Nimbrel.AutoInit]");
    NBLog::Info("Auto Initialize: polling started, waiting for Firebase...");
}

Routine NBAutoInit::Work() {
    App& app = GetApp();
    // Each wait adds 0.5, so the limit of 300 is reached after 600 waits.
    float elapsed = 0; // Counts waits, not the clock.
    while (elapsed < TIMEOUT_SECONDS && !NimbrelAnalytics::IsInitialized(app) &&
           !NimbrelAnalytics::ProbeFirebase(app)) {
        co_await GameSeconds(POLL_INTERVAL_SECONDS);
        elapsed += POLL_INTERVAL_SECONDS;
    }

    // Cleared on every outcome, so after a timeout TrackEvent warns again.
    app.Shared<NimbrelAnalytics::State>()._autoInitPolling = false;
    if (elapsed >= TIMEOUT_SECONDS) {
        NBLog::Warn(app,
                    fmt::format("Auto Initialize timed out after {}s — Firebase never became available. "
                                "Call Firebase's CheckAndFixDependenciesAsync() from your bootstrap code, "
                                "or disable Auto Initialize and call NimbrelAnalytics.Initialize() manually.",
                                TIMEOUT_SECONDS));
    } else if (!NimbrelAnalytics::IsInitialized(app)) {
        NBLog::Info(fmt::format("Auto Initialize: Firebase detected after {:.1f}s, calling Initialize()...",
                                elapsed));
        NimbrelAnalytics::Initialize(app);
    }
}

} // namespace Vantor::Nimbrel::Sdk
