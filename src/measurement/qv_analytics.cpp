/*
 * Sends game events to the publisher SDK for Firebase, to the event queue and to AppsFlyer. Most
 * tracking methods follow one path: build the parameters, Remember the event, call
 * NimbrelAnalytics, then SendToNonFirebase. Remember keeps a short list of recent events, which
 * TrackQuitContext reports when the app is left. Progress reports also write a mark to the
 * preferences, which stops them from being sent again.
 */
#include "measurement/qv_analytics.h"

#include "core/log.h"
#include "core/strings.h"
#include "measurement/qv_apps_flyer.h"
#include "measurement/qv_core.h"
#include "measurement/qv_event_queue.h"
#include "publisher_sdk/nimbrel_analytics.h"
#include "services/device.h"

#include <array>

namespace Vantor::QV {
namespace {

namespace Sdk = Nimbrel::Sdk;
using Sdk::NimbrelAnalytics;

constexpr std::size_t MaxContextCharacters = 100;

// The words may stand anywhere in the name, but case counts: "banner_shown" matches and
// "Banner_shown" does not.
bool IsAdRelated(std::string_view eventName) {
    constexpr std::array Words{"ad_",       "banner",     "interstitial", "rewarded",
                               "video_ads", "impression", "revenue"};
    return std::ranges::any_of(Words,
                               [&](const char* word) { return eventName.find(word) != eventName.npos; });
}

Sdk::NBAdFormat TwinOf(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return Sdk::NBAdFormat::Interstitial;
    case AdFormat::Rewarded: return Sdk::NBAdFormat::Rewarded;
    case AdFormat::MREC: return Sdk::NBAdFormat::Mrec;
    case AdFormat::AppOpen: return Sdk::NBAdFormat::AppOpen;
    // Both banner kinds are reported as the SDK's single Banner format.
    case AdFormat::Banner:
    case AdFormat::Banner2: break;
    }
    return Sdk::NBAdFormat::Banner;
}

// The SDK declares the same members in the same order.
Sdk::FTUEState TwinOf(QV_Analytics::FTUEState state) {
    return static_cast<Sdk::FTUEState>(state);
}
Sdk::LevelState TwinOf(QV_Analytics::LevelState state) {
    return static_cast<Sdk::LevelState>(state);
}

} // namespace

std::string_view NameOf(AdFormat format) {
    // The names stand in the order of the enum, so a new format needs its name at the same
    // position. A value past the end makes at() throw.
    constexpr std::array Names{"Interstitial", "Rewarded", "Banner", "MREC", "AppOpen", "Banner2"};
    return Names.at(static_cast<std::size_t>(format));
}

void QV_Analytics::OnCreate() {
    if (Register()) GetObject().KeepAcrossScenes();
}

void QV_Analytics::OnPause(bool isPaused) {
    if (isPaused) TrackQuitContext();
}

void QV_Analytics::OnFocus(bool hasFocus) {
    if (!hasFocus) TrackQuitContext();
}

void QV_Analytics::TrackEvent(const std::string& eventName, const Json& parameters) {
    // The batch lives until the method returns, so it spans the preference writes of both sends.
    const Prefs::Batch bothOutboxes(GetApp().prefs);
    // Ad events are still sent, but they take no place among the remembered ones, which should
    // show what the player was doing.
    if (!IsAdRelated(eventName)) Remember(eventName, parameters);
    NimbrelAnalytics::TrackEvent(GetApp(), eventName, parameters);
    SendToNonFirebase(eventName, parameters);
}

void QV_Analytics::TrackFTUE(int stepNumber, const std::string& stepName, FTUEState state) {
    App& app = GetApp();
    const std::string_view stateName = Sdk::NameOf(TwinOf(state));
    // The start and the completion of a step have separate marks. The step name is not part of the
    // key, so renaming a step does not make it count again.
    const std::string key = fmt::format("qv_ftue_{}{}", stepNumber, stateName);
    if (app.prefs.GetInt(key) == 1) return;

    const Prefs::Batch eventsWithTheirMark(app.prefs);
    // The mark is written inside the batch that also covers the sends below.
    app.prefs.SetInt(key, 1);
    const Json parameters = Json::Map{{"step", stepNumber}, {"name", stepName}, {"state", stateName}};
    Remember("ftue_funnel", parameters);
    NimbrelAnalytics::TrackFTUE(app, stepNumber, stepName, TwinOf(state));
    SendToNonFirebase("ftue_funnel", parameters);
    Log::Info("[QV_Analytics] FTUE tracked: Step {}, Name {}, State {}", stepNumber, stepName, stateName);
}

void QV_Analytics::TrackLevelProgression(int levelNumber, LevelState state, const Json& levelData) {
    App& app = GetApp();
    const std::string_view stateName = Sdk::NameOf(TwinOf(state));
    const std::string key = fmt::format("{}{}", levelNumber, stateName);
    // The mark holds for a level and state together: a second failure of level 5 is not reported,
    // but its first completion still is.
    if (app.prefs.GetString(key) == "true") return;

    const Prefs::Batch eventsWithTheirMark(app.prefs);
    NimbrelAnalytics::TrackLevelProgression(app, levelNumber, TwinOf(state), levelData);
    // A completion also goes out under its own name, such as "level_5_completed" for level 5. It
    // therefore takes two of the remembered places, this one and "level_progression" below.
    if (state == LevelState::level_complete) {
        const std::string completed = fmt::format("level_{}_completed", levelNumber);
        Remember(completed, {});
        SendToNonFirebase(completed, {});
    }
    const Json parameters = Sdk::WithExtras(Json::Map{{"level_number", levelNumber},
                                                      {"state", stateName},
                                                      {"session_count", QV_Core::SessionCount(app)}},
                                            levelData);
    Remember("level_progression", parameters);
    SendToNonFirebase("level_progression", parameters);
    app.prefs.SetString(key, "true");
    Log::Info("[QV_Analytics] Level progression tracked: Level {} - {}", levelNumber, stateName);
}

void QV_Analytics::TrackAdEvent(AdFormat adFormat, const std::string& placement, const std::string& result) {
    App& app = GetApp();
    const Prefs::Batch bothOutboxes(app.prefs);
    const Json parameters = Json::Map{{"placement", placement},
                                      {"format", ToLower(NameOf(adFormat))},
                                      {"result", result},
                                      {"connection", app.Service<Device>().IsNetworkReachable()}};
    Remember("ads_fill", parameters);
    // Case is ignored here, and any text other than "available" counts as not available. The
    // parameters above carry the text as it was given.
    const auto fill =
        ToLower(result) == "available" ? Sdk::NBAdResult::Available : Sdk::NBAdResult::NotAvailable;
    NimbrelAnalytics::TrackAdFill(app, TwinOf(adFormat), placement, fill);
    SendToNonFirebase("ads_fill", parameters);
    Log::Info("[QV_Analytics] {}: ads_fill - {} (Session: {})", NameOf(adFormat), result,
              QV_Core::SessionCount(app));
}

void QV_Analytics::ReportMaxAdRevenue(const std::string& adFormat, const std::string& network,
                                      const std::string& adUnitId, double revenue,
                                      const std::string& precision, const std::string& dspName) {
    App& app = GetApp();
    const Prefs::Batch bothOutboxes(app.prefs);
    // An unnamed network is replaced once, up here, so that all three destinations report the same
    // source.
    const std::string source = network.empty() ? "AppLovin" : network;
    QV_EventQueue::Instance(app).EnqueueAdRevenue(revenue, "USD", source, adUnitId, "",
                                                  AppMetricaAdTypeCode(adFormat), precision, dspName,
                                                  QV_Core::SessionCount(app));
    NimbrelAnalytics::TrackEvent(app, "ad_impression",
                                 Json::Map{{"ad_platform", "applovin"},
                                           {"ad_source", source},
                                           {"ad_format", ToLower(adFormat)},
                                           {"ad_unit_name", adUnitId},
                                           {"currency", "USD"},
                                           {"value", revenue},
                                           {"platform", "nimbrel"}});
    Log::Info("[QV_Analytics] Firebase ad_impression (applovin) -> {} ${:.6f}", adFormat, revenue);
    QV_AppsFlyer::TrackAdRevenue(app, adFormat, adUnitId, "USD", revenue, source);
}

void QV_Analytics::TrackChurnBehavior(const Json& churnData) {
    App& app = GetApp();
    // This check stands before all the sends, so until it passes Firebase and AppsFlyer get no
    // churn event either.
    if (!QV_Core::IsAppMetricaInitialized(app)) return;

    const std::string eventName = "ad_churn_behavior";
    NimbrelAnalytics::TrackEvent(app, eventName, churnData);
    try {
        auto& appMetrica = app.Service<AppMetricaKit>();
        // Reported directly and not through the event queue, so a failed report is not tried again
        // from here.
        appMetrica.ReportEvent(eventName, churnData.IsNull() ? "" : churnData.Dump());
        appMetrica.SendEventsBuffer();
    } catch (const std::exception& error) {
        // The flag also rises when activation fails, and that must not cost AppsFlyer its copy.
        Log::Error("[QV_Analytics] AppMetrica churn report failed: {}", error.what());
    }
    QV_AppsFlyer::TrackEvent(app, eventName, churnData);
    Log::Info("[QV_Analytics] Churn behavior tracked: {} for creative: {}",
              churnData["user_behavior"].ToText(), churnData["creative_id"].ToText());
}

void QV_Analytics::Remember(const std::string& eventName, const Json& parameters) {
    // Making room before adding keeps the list at three: after A, B and C, adding D leaves B, C
    // and D.
    if (lastEventsQueue.size() == MAX_QUEUE_SIZE) lastEventsQueue.pop_front();
    lastEventsQueue.push_back({eventName, parameters, static_cast<float>(GetApp().clock.GameTime())});
}

// Events for Meta and AppMetrica go into the queue, while AppsFlyer is called at once.
void QV_Analytics::SendToNonFirebase(const std::string& eventName, const Json& parameters) {
    QV_EventQueue::Instance(GetApp()).Enqueue(eventName, parameters);
    QV_AppsFlyer::TrackEvent(GetApp(), eventName, parameters);
}

void QV_Analytics::TrackQuitContext() {
    App& app = GetApp();
    // Pause, lost focus, quit and destruction all lead here, often several in a row, and the flag
    // lets only the first one through. The instance test comes before it, so a duplicate component
    // reports nothing when it is destroyed.
    if (Instance(app) != this || std::exchange(quitEventSent, true)) return;
    if (lastEventsQueue.empty()) {
        Log::Info("[QV_Analytics] No events to track on quit");
        return;
    }

    Json context;
    int number = 0;
    // The list runs from oldest to newest, so "last_event_1" is the oldest. With only two events
    // remembered there are no keys for a third.
    for (const EventData& event : lastEventsQueue) {
        const std::string key = fmt::format("last_event_{}", ++number);
        const std::string data = event.parameters.IsNull() ? "{}" : event.parameters.Dump();
        context.Set(key, event.eventName);
        // The text is cut at 100 characters, so long parameters may end in the middle and no
        // longer parse as JSON.
        context.Set(key + "_data", FirstCharacters(data, MaxContextCharacters));
        context.Set(key + "_time", event.timestamp);
    }
    const auto now = static_cast<float>(app.clock.GameTime());
    // An event remembered at 40 seconds and a pause at 55 give 15 here and 55 as the total.
    context.Set("time_since_last_event", now - lastEventsQueue.back().timestamp);
    context.Set("session_count", QV_Core::SessionCount(app));
    context.Set("total_session_time", now);

    const Prefs::Batch bothOutboxes(app.prefs);
    // Sent without TrackEvent, so the report does not push a real event out of the list it
    // describes.
    NimbrelAnalytics::TrackEvent(app, "app_quit_context", context);
    SendToNonFirebase("app_quit_context", context);
    Log::Info("[QV_Analytics] Quit context tracked with {} last events", lastEventsQueue.size());
}

} // namespace Vantor::QV
