/*
 * Waits for Firebase, takes the document from the remote configuration client, and hands the best
 * text it has to the callback. The server is asked only when the client's own value is too short
 * to be a document. `_cachedJson` carries the text from step to step and from one fetch to the
 * next, and the shipped file is read only while it is empty.
 */
#include "cross_promo/config/remote_config_fetcher.h"

#include "core/files.h"
#include "core/strings.h"
#include "measurement/qv_core.h"
#include "services/remote_config_client.h"

namespace Vantor::CrossPromo {
namespace {

constexpr double FirebaseWaitLimitSeconds = 30;
constexpr double FirebasePollSeconds = 0.5;

/// Anything shorter cannot be a document, and is worth a fetch.
constexpr std::size_t ShortestDocument = 11;

} // namespace

void RemoteConfigFetcher::SetFallbackJson(std::string json) {
    if (_cachedJson.empty()) _cachedJson = std::move(json);
}

Routine RemoteConfigFetcher::Fetch(Callback onComplete) {
    // A reference, so that every turn of the loop sees the current state. The wait ends after 60
    // polls at most.
    const bool& isFirebaseReady = QV::QV_Core::IsFirebaseInitialized(_app);
    for (double waited = 0; !isFirebaseReady && waited < FirebaseWaitLimitSeconds;
         waited += FirebasePollSeconds)
        co_await RealSeconds(FirebasePollSeconds);

    if (isFirebaseReady) co_await UpdateFromClient();
    TryLoadFallback();
    onComplete(_cachedJson);
}

Routine RemoteConfigFetcher::UpdateFromClient() {
    std::string value = ReadValue();
    if (CountCharacters(value) < ShortestDocument) {
        RemoteConfigClient& client = _app.Service<RemoteConfigClient>();
        const KitTask<> fetch = client.Fetch(0);
        while (!fetch.IsCompleted()) co_await NextFrame();
        // Leaves `_cachedJson` alone, so the last good text is still the answer.
        if (fetch.IsFaulted()) co_return;

        const KitTask<> activation = client.Activate();
        while (!activation.IsCompleted()) co_await NextFrame();
        value = ReadValue();
    }
    // An empty reading never replaces a text obtained earlier.
    if (!value.empty()) _cachedJson = std::move(value);
}

std::string RemoteConfigFetcher::ReadValue() const {
    try {
        return _app.Service<RemoteConfigClient>().GetValue(_configKey).text;
    } catch (const std::exception&) {
        return {}; // the callback must still run
    }
}

void RemoteConfigFetcher::TryLoadFallback() {
    if (_cachedJson.empty())
        _cachedJson = ReadFile(_app.assetDir / "resources" / "crosspromo_config_fallback.json").value_or("");
}

} // namespace Vantor::CrossPromo
