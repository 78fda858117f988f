#pragma once

#include "engine/scene/single.h"
#include "engine/storage/stored_queue.h"
#include "services/app_metrica_kit.h"

namespace Vantor {

/// AppMetrica's number for an ad format's text. App-open ads count as `Other`, which reports rely on.
int AppMetricaAdTypeCode(std::string_view adFormat);

/// The stored outbox to Meta and AppMetrica. An entry leaves once both have accepted it, and remembers
/// which of them has, so that neither gets it twice, even across a restart.
class QV_EventQueue final : public Single<QV_EventQueue> {
public:
    static constexpr const char* PREFS_KEY = "QV_NonFirebaseQ";
    static constexpr double PROCESS_INTERVAL_SECONDS = 0.5;
    static constexpr std::size_t MAX_QUEUE = 500;
    static constexpr const char* KIND_EVENT = "event";
    static constexpr const char* KIND_ADREV = "adrev";

    struct QueuedEvent {
        std::string kind;
        bool sentMeta = false;
        bool sentAppMetrica = false;

        std::string name;
        std::string paramsJson; ///< Empty when there are none.

        double adRevenue = 0;
        std::string adCurrency;
        std::string adNetwork;
        std::string adUnitId;
        std::string adPlacementId;
        int adTypeCode = 0;
        std::string adPrecision;
        std::string adapterClass;
        int sessionCount = 0;

        static QueuedEvent FromJson(const Json& json);
        Json ToJson() const;
        std::string Describe() const;

        /// A refusal throws.
        void SendToMeta(App& app) const;
        void SendToAppMetrica(App& app) const;
    };
    using Store = StoredQueue<QueuedEvent>;

    /// Made on first use.
    static QV_EventQueue& Instance(App& app) { return FindOrCreate(app, "[QV_EventQueue]"); }

    /// An empty name, or a revenue that is not above 0, stores nothing.
    void Enqueue(const std::string& eventName, const Json& parameters);
    void EnqueueAdRevenue(double revenue, const std::string& currency, const std::string& network,
                          const std::string& adUnitId, const std::string& adPlacementId, int adTypeCode,
                          const std::string& precision, const std::string& adapterClass, int sessionCount);

    void OnCreate() override;
    void OnFirstFrame() override { Start(Drain()); }
    void OnPause(bool isPaused) override;
    void OnQuit() override { Save(); }

private:
    /// Restored on first use, since an event can come before `OnCreate` while a scene is being built.
    Store& Entries();
    void Add(QueuedEvent entry);
    void Save();

    bool IsMetaReady() const;
    bool IsAppMetricaReady() const;
    Routine Drain();
    void RunPass();
    bool TrySend(std::string_view service, const QueuedEvent& entry, void (QueuedEvent::*send)(App&) const);
    void Trace(std::string_view message) const;

    std::optional<Store> _store;
    bool _loggedMetaReady = false;
    bool _loggedAmReady = false;
};

} // namespace Vantor
