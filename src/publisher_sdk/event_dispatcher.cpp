/*
 * Keeps analytics events in a queue stored in the preferences and passes them to Firebase one at a
 * time. LogEvent appends and saves, even before the SDK is initialised. ProcessQueue, started on
 * the first frame, waits for initialisation and then hands the head to SendHead once it is saved.
 * SendHead removes an event only after TrySend succeeds. Both sides share the queue and
 * _headDropped, which tells a waiting retry that its event has gone.
 */
#include "publisher_sdk/event_dispatcher.h"

#include "publisher_sdk/event_parameters.h"
#include "publisher_sdk/nb_log.h"
#include "publisher_sdk/nimbrel_analytics.h"
#include "services/firebase_kit.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel::Sdk {

// Reads the same keys that ToJson writes. Renaming one on both sides would still break events
// stored under the old name.
EventDispatcher::QueuedFirebaseEvent EventDispatcher::QueuedFirebaseEvent::FromJson(const Json& json) {
    QueuedFirebaseEvent event{.eventName = json["eventName"].ToText(),
                              .timestamp = json["timestamp"].ToText()};
    for (const Json& item : json["parameters"].Items())
        event.parameters.push_back({item["key"].ToText(), item["value"].ToText(), item["type"].ToText()});
    return event;
}

Json EventDispatcher::QueuedFirebaseEvent::ToJson() const {
    Json::List items;
    for (const auto& [key, value, type] : parameters)
        items.emplace_back(Json::Map{{"key", key}, {"value", value}, {"type", type}});
    return Json::Map{{"eventName", eventName}, {"parameters", std::move(items)}, {"timestamp", timestamp}};
}

void EventDispatcher::OnCreate() {
    if (Register()) Queue();
}

void EventDispatcher::OnPause(bool isPaused) {
    // A mobile system may end a paused app without a quit call.
    if (isPaused) Save();
}

EventDispatcher::EventQueue& EventDispatcher::Queue() {
    if (!_queue) {
        _queue.emplace(GetApp().prefs, PREFS_KEY);
        if (!_queue->IsEmpty())
            NBLog::Trace(GetApp(), fmt::format("Restored {} persisted event(s) from disk.", _queue->Size()));
    }
    return *_queue;
}

void EventDispatcher::Save() {
    // Told once the turn's commit is made, when this dispatcher may already be gone.
    Queue().Save([](bool isSaved) {
        if (!isSaved) NBLog::Error("Failed to persist event queue: the preference store was not saved");
    });
}

void EventDispatcher::LogEvent(std::string eventName, Parameters parameters) {
    App& app = GetApp();
    EventQueue& queue = Queue();
    // The name is copied, not moved, since the trace below still needs it.
    queue.Append({eventName, std::move(parameters), PreciseIsoText(app.clock.UtcNow())});
    // Runs after the append, so the new event stays and the oldest goes: 1000 stored plus one
    // makes 1001, and one is removed.
    while (queue.Size() > MAX_QUEUE) {
        NBLog::Warn(app, fmt::format("Event queue is full ({} events) — dropped the oldest, '{}'.", MAX_QUEUE,
                                     queue[0].eventName));
        queue.Remove(0);
        _headDropped = true;
    }
    Save();

    const char* suffix =
        NimbrelAnalytics::IsInitialized(app) ? "" : " (pre-Initialize; will drain once Initialize() runs)";
    NBLog::Trace(app, fmt::format("Queued '{}' — queue depth {}{}", eventName, queue.Size(), suffix));
}

Routine EventDispatcher::ProcessQueue() {
    App& app = GetApp();
    co_await Until([&app] { return NimbrelAnalytics::IsInitialized(app); });
    NBLog::Trace(app, fmt::format("Queue processor started — {} event(s) pending flush.", GetQueueSize()));
    while (true) {
        if (Queue().IsEmpty() || isProcessing) {
            co_await GameSeconds(PROCESS_DELAY);
        } else if (!Queue().IsSaved(0)) {
            // A frame's saves are made at its end, and an event that a kill could undo is not sent.
            co_await NextFrame();
        } else {
            co_await SendHead();
            // Each send costs a save, so a backlog is spread over frames.
            co_await NextFrame();
        }
    }
}

Routine EventDispatcher::SendHead() {
    EventQueue& queue = Queue();
    isProcessing = true;
    int attempt = 1;
    // Reads the head anew on each try, since LogEvent may have changed it during the wait. The
    // wait grows by a second each time, with no limit on tries: three failures cost 1 + 2 + 3 = 6
    // s.
    while (!TrySend(queue[0], attempt)) {
        // Cleared just before the wait, so that a drop from an earlier time cannot reset the
        // count.
        _headDropped = false;
        co_await GameSeconds(attempt * RETRY_DELAY);
        // A full queue may drop the head during the wait. The event that takes its place has not failed yet.
        attempt = _headDropped ? 1 : attempt + 1;
    }

    // Copied because Remove takes the entry away before the trace.
    const std::string name = queue[0].eventName;
    queue.Remove(0);
    Save();
    isProcessing = false;
    if (!queue.IsEmpty())
        NBLog::Trace(GetApp(), fmt::format("Flushed '{}' — {} event(s) still queued.", name, queue.Size()));
}

bool EventDispatcher::TrySend(const QueuedFirebaseEvent& event, int attempt) {
    App& app = GetApp();
    // Read at send time, so an event queued in an earlier run carries the session that sends it.
    const int session = NimbrelAnalytics::SessionCount(app);
    try {
        app.Service<FirebaseKit>().LogEvent(event.eventName, ToFirebaseParameters(event.parameters, session));
    } catch (const std::exception& error) {
        // The text prints the attempt number as the seconds, which holds while RETRY_DELAY is 1.
        NBLog::Warn(app, fmt::format("Firebase LogEvent('{0}') failed (attempt {1}), retrying in {1}s: {2}",
                                     event.eventName, attempt, error.what()));
        return false;
    }
    if (NBLog::IsVerbose(app))
        NBLog::Trace(app, fmt::format("-> Firebase '{}' {}", event.eventName,
                                      DescribeSent(event.parameters, session)));
    return true;
}

} // namespace Vantor::Nimbrel::Sdk
