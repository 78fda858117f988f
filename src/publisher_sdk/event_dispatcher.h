#pragma once

#include "engine/scene/single.h"
#include "engine/storage/stored_queue.h"

namespace Vantor::Nimbrel::Sdk {

/// The stored outbox to Firebase Analytics. Once the SDK is initialised it sends one event at a time,
/// oldest first; an event that fails holds back those behind it, so the order never changes.
class EventDispatcher final : public Single<EventDispatcher> {
public:
    struct QueuedParameter {
        std::string key;
        std::string value;
        std::string type; ///< "string", "long" or "double".
    };
    using Parameters = std::vector<QueuedParameter>;

    struct QueuedFirebaseEvent {
        std::string eventName;
        Parameters parameters;
        std::string timestamp; ///< When it was queued. Never sent.

        static QueuedFirebaseEvent FromJson(const Json& json);
        Json ToJson() const;
    };
    using EventQueue = StoredQueue<QueuedFirebaseEvent>;

    static constexpr const char* PREFS_KEY = "NBSdk_FbQ";
    static constexpr const char* EVENT_TYPE_VALUE = "nb_analytics";
    static constexpr double RETRY_DELAY = 1;
    static constexpr double PROCESS_DELAY = 0.1;

    /// Every change rewrites the whole queue, so it must not grow for ever while Firebase is away.
    static constexpr std::size_t MAX_QUEUE = 1000;

    static EventDispatcher& CreateAndStart(App& app) { return FindOrCreate(app, "[Nimbrel]"); }

    void LogEvent(std::string eventName, Parameters parameters);
    std::size_t GetQueueSize() { return Queue().Size(); }

    void OnCreate() override;
    void OnFirstFrame() override { Start(ProcessQueue()); }
    void OnPause(bool isPaused) override;
    void OnQuit() override { Save(); }

private:
    /// Restored on first use, since an event can come before `OnCreate` while a scene is being built.
    EventQueue& Queue();
    void Save();

    Routine ProcessQueue();
    Routine SendHead();
    bool TrySend(const QueuedFirebaseEvent& event, int attempt);

    std::optional<EventQueue> _queue;
    bool isProcessing = false;
    bool _headDropped = false; ///< The oldest event was dropped to make room.
};

} // namespace Vantor::Nimbrel::Sdk
