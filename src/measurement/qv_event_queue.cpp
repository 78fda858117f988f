/*
 * Keeps events and ad revenue in a stored queue and feeds them to Meta and AppMetrica as each
 * becomes ready. Adding an entry saves the queue at once, while a routine started on the first
 * frame makes a pass every half second, sends what each service still lacks and saves again if
 * something changed. The delivery marks travel inside the entries, so a pass can pick up where an
 * earlier one stopped. Readiness is read from the flags of QV_Core, for Meta together with the
 * kit's own state.
 */
#include "measurement/qv_event_queue.h"

#include "core/log.h"
#include "core/strings.h"
#include "measurement/qv_core.h"
#include "services/meta_kit.h"

namespace Vantor {

using QV::QV_Core;

void QV_EventQueue::OnCreate() {
    // Called for its side effect: it loads the store now, so that entries of an earlier session do
    // not wait for the first new event.
    if (Register()) Entries();
}

void QV_EventQueue::OnPause(bool isPaused) {
    if (isPaused) Save();
}

QV_EventQueue::Store& QV_EventQueue::Entries() {
    if (!_store) {
        _store.emplace(GetApp().prefs, PREFS_KEY);
        if (!_store->IsEmpty())
            Trace(fmt::format("RESTORED {} persisted entr(ies) from a previous session.", _store->Size()));
    }
    return *_store;
}

void QV_EventQueue::Enqueue(const std::string& eventName, const Json& parameters) {
    if (eventName.empty()) return;
    Add({.kind = KIND_EVENT,
         .name = eventName,
         .paramsJson = parameters.Members().empty() ? "" : parameters.Dump()});
}

void QV_EventQueue::EnqueueAdRevenue(double revenue, const std::string& currency, const std::string& network,
                                     const std::string& adUnitId, const std::string& adPlacementId,
                                     int adTypeCode, const std::string& precision,
                                     const std::string& adapterClass, int sessionCount) {
    // Written as a negation so that NaN is turned away too, since every comparison with it is
    // false.
    if (!(revenue > 0)) return;
    Add({.kind = KIND_ADREV,
         .adRevenue = revenue,
         .adCurrency = currency.empty() ? "USD" : currency,
         .adNetwork = network,
         .adUnitId = adUnitId,
         .adPlacementId = adPlacementId,
         .adTypeCode = adTypeCode,
         .adPrecision = precision,
         .adapterClass = adapterClass,
         .sessionCount = sessionCount});
}

void QV_EventQueue::Add(QueuedEvent entry) {
    // Taken before the entry is moved into the store, as its texts cannot be relied on afterwards.
    const std::string description = entry.Describe();
    Store& entries = Entries();
    // The oldest entries give way, delivered or not: with 500 stored, this append makes 501 and
    // index 0 is removed.
    entries.Append(std::move(entry));
    while (entries.Size() > MAX_QUEUE) entries.Remove(0);
    Save();
    Trace(fmt::format("QUEUED {} — depth {} (metaReady={}, appMetricaReady={})", description, entries.Size(),
                      BoolText(IsMetaReady()), BoolText(IsAppMetricaReady())));
}

void QV_EventQueue::Save() {
    // Told once the turn's commit is made, when this queue may already be gone.
    Entries().Save([](bool isSaved) {
        if (!isSaved) Log::Error("[QV_EventQueue] persist failed: the preference store was not saved");
    });
}

bool QV_EventQueue::IsMetaReady() const {
    // The flag alone is also true after a failed Facebook step, so the kit itself is asked as
    // well.
    return QV_Core::IsFacebookInitialized(GetApp()) && GetApp().Service<MetaKit>().IsInitialized();
}

bool QV_EventQueue::IsAppMetricaReady() const {
    // Also true after activation timed out or threw. An entry whose send then throws stays queued
    // for a later pass.
    return QV_Core::IsAppMetricaInitialized(GetApp());
}

Routine QV_EventQueue::Drain() {
    while (true) {
        RunPass();
        co_await GameSeconds(PROCESS_INTERVAL_SECONDS);
    }
}

void QV_EventQueue::RunPass() {
    // Read once, so that the whole pass judges its entries by the same answers.
    const bool isMetaReady = IsMetaReady();
    const bool isAppMetricaReady = IsAppMetricaReady();
    if (!isMetaReady && !isAppMetricaReady) return;

    Store& entries = Entries();
    // The exchange returns the old value and sets the new one, so the line is logged once. It is
    // reached only when Meta is ready, which keeps the flag unset until then.
    if (isMetaReady && !std::exchange(_loggedMetaReady, true))
        Trace(fmt::format("Meta READY — draining {} queued entr(ies).", entries.Size()));
    if (isAppMetricaReady && !std::exchange(_loggedAmReady, true))
        Trace(fmt::format("AppMetrica READY — draining {} queued entr(ies).", entries.Size()));

    // The kits never call back from inside a send, so nothing is added during a pass.
    bool hasChanged = false;
    // The index is raised in the body, because a removal moves the next entry into the current
    // place.
    for (std::size_t index = 0; index < entries.Size();) {
        // A frame's saves are made at its end, and an entry that a kill could undo waits for the next pass.
        if (!entries.IsSaved(index)) {
            ++index;
            continue;
        }
        // A copy is changed, so that both marks reach the store in a single Replace.
        QueuedEvent entry = entries[index];
        const bool metaTookIt =
            isMetaReady && !entry.sentMeta && TrySend("Meta", entry, &QueuedEvent::SendToMeta);
        const bool appMetricaTookIt = isAppMetricaReady && !entry.sentAppMetrica &&
                                      TrySend("AppMetrica", entry, &QueuedEvent::SendToAppMetrica);
        // An earlier mark must survive a pass that skips the service. If Meta accepted in a
        // previous pass, metaTookIt is false now, yet sentMeta stays true and AppMetrica's
        // acceptance completes the entry.
        entry.sentMeta |= metaTookIt;
        entry.sentAppMetrica |= appMetricaTookIt;

        if (entry.sentMeta && entry.sentAppMetrica) {
            entries.Remove(index);
            Trace("DELIVERED to both, removed " + entry.Describe());
            hasChanged = true;
            continue;
        }
        // An entry that no service took is left untouched and causes no save.
        if (metaTookIt || appMetricaTookIt) {
            entries.Replace(index, std::move(entry));
            hasChanged = true;
        }
        ++index;
    }
    if (hasChanged) Save();
}

bool QV_EventQueue::TrySend(std::string_view service, const QueuedEvent& entry,
                            void (QueuedEvent::*send)(App&) const) {
    // A throw leaves the service's mark unset, so the next pass tries again, and it does not keep
    // the other service from getting the entry in this pass.
    try {
        (entry.*send)(GetApp());
    } catch (const std::exception& error) {
        Log::Error("[QV_EventQueue] {} send failed ({}): {}", service, entry.kind, error.what());
        return false;
    }
    Trace(fmt::format("-> {} {}", service, entry.Describe()));
    return true;
}

void QV_EventQueue::Trace(std::string_view message) const {
    // Goes through QV_Core and so appears only while logging is enabled, unlike the errors above,
    // which are written directly.
    QV_Core::Log(GetApp(), fmt::format("[QV_EventQueue] {}", message));
}

} // namespace Vantor
