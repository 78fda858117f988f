/*
 * Receives the game's analytics calls and turns them into queued events. Initialize counts the
 * session, makes the dispatcher and then sets the flag that releases its queue. The specific Track
 * methods build a parameter map and go through TrackEvent, which checks it, converts it to typed
 * texts and hands it to EventDispatcher. The flags and the session count live in one State per
 * app, shared with NBAutoInit.
 */
#include "publisher_sdk/nimbrel_analytics.h"

#include "core/numbers.h"
#include "publisher_sdk/event_parameters.h"
#include "publisher_sdk/nb_log.h"
#include "publisher_sdk/nimbrel_settings.h"
#include "services/device.h"
#include "services/firebase_kit.h"

#include <fmt/core.h>

#include <array>

namespace Vantor::Nimbrel::Sdk {

std::string_view NameOf(FTUEState state) {
    return state == FTUEState::ftue_start ? "ftue_start" : "ftue_complete";
}

std::string_view NameOf(LevelState state) {
    // Must keep the order of LevelState, whose value is the index. A value past the end makes at()
    // throw.
    constexpr std::array Names{"level_start",   "level_complete", "level_fail",  "level_skip",
                               "level_restart", "level_pause",    "level_resume"};
    return Names.at(static_cast<std::size_t>(state));
}

// The caller's own parameters win: an extra "state" cannot replace the one that
// TrackLevelProgression sets.
Json WithExtras(Json parameters, const Json& extra) {
    for (const auto& [key, value] : extra.Members())
        if (!parameters.Has(key)) parameters.Set(key, value);
    return parameters;
}

NimbrelAnalytics::AdRevenueSurface& NimbrelAnalytics::AdRevenue(App& app) {
    return app.Shared<AdRevenueSurface>();
}
NimbrelAnalytics::MmpSurface& NimbrelAnalytics::Mmp(App& app) {
    return app.Shared<MmpSurface>();
}
bool NimbrelAnalytics::IsInitialized(App& app) {
    return app.Shared<State>()._isInitialized;
}
int NimbrelAnalytics::SessionCount(App& app) {
    return app.Shared<State>().sessionCount;
}

// An absent kit, a missing default application and an exception all count as not ready, so a poll
// can simply try again.
bool NimbrelAnalytics::ProbeFirebase(App& app) {
    try {
        const auto* firebase = app.FindService<FirebaseKit>();
        return firebase && firebase->HasDefaultApp();
    } catch (const std::exception&) {
        return false;
    }
}

void NimbrelAnalytics::Initialize(App& app) {
    State& state = app.Shared<State>();
    if (state._isInitialized) return;

    const auto settings = NimbrelSettings::LoadOrDefault(app);
    // Replaces switches set by an earlier Configure, and comes before the warning below so that it
    // follows the current test mode.
    NBLog::Configure(app, settings.verboseLogging, settings.testMode);
    // Only a warning: initialisation goes on, and a send that throws is retried by the dispatcher.
    if (!ProbeFirebase(app))
        NBLog::Warn(app, "Initialize() called but Firebase does not appear to be initialized. Call "
                         "Firebase.FirebaseApp.CheckAndFixDependenciesAsync() and wait for "
                         "DependencyStatus.Available BEFORE calling NimbrelAnalytics.Initialize().");

    // The count is kept in the preferences, so it goes up by one with each run that initialises
    // the SDK.
    state.sessionCount = SaturatingAdd(app.prefs.GetInt(SESSION_KEY), 1);
    app.prefs.SetInt(SESSION_KEY, state.sessionCount);
    app.prefs.Save();

    EventDispatcher::CreateAndStart(app);
    // Set after the session count, because ProcessQueue waits for this flag and each send reads
    // the count.
    state._isInitialized = true;
    NBLog::Info(fmt::format("Initialize() complete. Session {}{}{}.", state.sessionCount,
                            settings.testMode ? " (TEST MODE)" : "",
                            settings.verboseLogging ? " (VERBOSE LOGGING)" : ""));
}

void NimbrelAnalytics::TrackEvent(App& app, const std::string& eventName, const Json& parameters) {
    // An event without a name is dropped silently, before a dispatcher is made for it.
    if (eventName.empty()) return;
    if (const State& state = app.Shared<State>(); !state._isInitialized && !state._autoInitPolling)
        NBLog::Warn(app, fmt::format("TrackEvent('{}') called before Initialize(); the event waits in the "
                                     "queue until then.",
                                     eventName));

    // Finds the dispatcher or makes it, so an event tracked before Initialize has a queue to wait
    // in.
    EventDispatcher& outbox = EventDispatcher::CreateAndStart(app);
    // The SDK's own two parameters count too, so 23 is the most a caller can pass without a
    // warning: 24 + 2 = 26 is over 25. The event is queued whole either way.
    if (const auto count = parameters.Members().size() + AddedParameterCount; count > GA4_MAX_PARAMS)
        NBLog::Warn(app,
                    fmt::format("TrackEvent('{}') has {} parameters; GA4's limit is {}. Extra params will "
                                "be dropped server-side.",
                                eventName, count, GA4_MAX_PARAMS));

    auto typed = ToTypedParameters(parameters.Members());
    NBLog::Trace(app, fmt::format("TrackEvent '{}' {}", eventName, Describe(typed)));
    outbox.LogEvent(eventName, std::move(typed));
}

void NimbrelAnalytics::TrackAdFill(App& app, NBAdFormat adFormat, const std::string& placement,
                                   NBAdResult result) {
    // Must keep the order of NBAdFormat, whose value is the index.
    constexpr std::array Formats{"banner", "mrec", "interstitial", "rewarded", "appopen"};
    TrackEvent(app, "ads_fill",
               Json::Map{{"format", Formats.at(static_cast<std::size_t>(adFormat))},
                         {"placement", placement},
                         {"result", result == NBAdResult::Available ? "Available" : "NotAvailable"},
                         {"connection", app.Service<Device>().IsNetworkReachable()}});
}

void NimbrelAnalytics::TrackFTUE(App& app, int stepNumber, const std::string& stepName, FTUEState state) {
    TrackEvent(app, "ftue_funnel",
               Json::Map{{"step", stepNumber}, {"name", stepName}, {"state", NameOf(state)}});
}

void NimbrelAnalytics::TrackLevelProgression(App& app, int levelNumber, LevelState state,
                                             const Json& levelData) {
    if (state == LevelState::level_complete) {
        // Each level has its own mark. The first completion of level 3 stores
        // "NBSdk_lvl_3_level_complete" and sends "level_3_completed"; later ones find the mark and
        // skip this event.
        const std::string key = fmt::format("NBSdk_lvl_{}_{}", levelNumber, NameOf(state));
        if (app.prefs.GetString(key) != "true") {
            app.prefs.SetString(key, "true");
            TrackEvent(app, fmt::format("level_{}_completed", levelNumber));
        }
    }
    // Sent for every state change, repeated completions included.
    TrackEvent(app, "level_progression",
               WithExtras(Json::Map{{"level_number", levelNumber}, {"state", NameOf(state)}}, levelData));
}

} // namespace Vantor::Nimbrel::Sdk
