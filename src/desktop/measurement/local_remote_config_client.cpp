/*
 * Moves values through separate sets: a fetch fills `_fetched`, Activate moves that to
 * `_activated`, and GetValue reads the activated values and then the defaults. Fetched values
 * therefore stay out of sight until they are activated. Both sets are saved with the fetch time
 * after each change and read back by the constructor, while the defaults must be set again on each
 * run.
 */
#include "desktop/measurement/local_remote_config_client.h"

#include "core/files.h"
#include "core/log.h"
#include "core/sha256.h"
#include "engine/net/http_client.h"
#include "engine/net/url.h"
#include "services/device.h"

namespace Vantor {
namespace {

constexpr const char* StateFile = "remote_config.json";

// An address with any other scheme is treated as a file path.
bool IsWebAddress(const std::string& source) {
    const auto url = Url::Parse(source);
    return url && (url->scheme == "http" || url->scheme == "https");
}

/// Values are texts, but whoever writes the file by hand may leave a number or a document unquoted.
Json AsTexts(const Json::Map& values) {
    Json::Map texts;
    // A null is left out, so that its key falls back to the default. An unquoted true becomes
    // "true", and a text stays as it is, without added quotes.
    for (const auto& [key, value] : values)
        if (!value.IsNull()) texts.emplace_back(key, value.AsString().value_or(value.Dump()));
    return texts;
}

} // namespace

LocalRemoteConfigClient::LocalRemoteConfigClient(App& owner, std::string source)
    : LocalKit(owner, ServiceModes::Name::Remote, "remote"), _source(std::move(source)) {
    const Json state = Json::Parse(ReadFile(FileNamed(StateFile)).value_or("")).value_or(Json());
    _activated = state["activated"];
    _fetched = state["fetched"];
    // When the source has changed, the old fetch time is not taken over, so the next fetch cannot
    // count as fresh. The values themselves are kept until new ones replace them.
    if (state["sourceDigest"].ToText() == Sha256Hex(_source))
        _fetchedAt = ParseTickText(state["fetchedAt"].ToText());
}

KitTask<> LocalRemoteConfigClient::SetDefaults(const Json::Map& defaults) {
    return RunNextFrame([this, texts = AsTexts(defaults)] { _defaults = texts; });
}

KitTask<> LocalRemoteConfigClient::Fetch(int cacheExpirySeconds) {
    const KitTask<> fetch;
    AnswerLater([this, fetch, cacheExpirySeconds](bool isWell) {
        if (!isWell)
            fetch.Fail(FailureText());
        else if (IsFresh(cacheExpirySeconds))
            fetch.Complete();
        else if (!app.Service<Device>().IsNetworkReachable())
            fetch.Fail("the network is not reachable");
        else
            ReadSource(fetch);
    });
    return fetch;
}

KitTask<> LocalRemoteConfigClient::Activate() {
    return RunNextFrame([this] {
        // With nothing new fetched, the activated values stay. The exchange below leaves
        // `_fetched` null, so a second Activate in a row changes nothing.
        if (!_fetched.IsMap()) return;
        _activated = std::exchange(_fetched, {});
        Save();
    });
}

RemoteValue LocalRemoteConfigClient::GetValue(std::string_view key) const {
    // An empty activated text still counts as present and hides the default.
    if (auto text = _activated[key].AsString()) return {std::move(*text), RemoteValue::Source::Remote};
    if (auto text = _defaults[key].AsString()) return {std::move(*text), RemoteValue::Source::Default};
    return {};
}

KitTask<> LocalRemoteConfigClient::RunNextFrame(std::function<void()> work) {
    const KitTask<> task;
    app.Post(WhileAlive(*this, [task, work = std::move(work)] {
        work();
        // Completed after the work, so whoever waits for the task finds the change already made.
        task.Complete();
    }));
    return task;
}

bool LocalRemoteConfigClient::IsFresh(int cacheExpirySeconds) const {
    if (!_fetchedAt) return false;
    // A fetch dated in the future means that the clock was moved, not that the cache is young.
    const double age = ToSeconds(app.clock.UtcNow() - *_fetchedAt);
    // With an expiry of 3600, an age of 3599 s is fresh and 3600 is not. An expiry of 0 is never
    // fresh, which forces a real fetch.
    return age >= 0 && age < cacheExpirySeconds;
}

void LocalRemoteConfigClient::ReadSource(const KitTask<>& fetch) {
    if (_source.empty()) {
        fetch.Complete();
    } else if (IsWebAddress(_source)) {
        const HttpRequest request{.url = _source, .timeoutSeconds = TimeoutSeconds, .maxBytes = MaxBytes};
        app.Shared<HttpClient>().Get(request, *this, [this, fetch](const HttpResponse& response) {
            if (response.isOk)
                Receive(fetch, response.body);
            else
                fetch.Fail(response.error);
        });
    } else if (const auto text = ReadFile(_source, MaxBytes)) {
        Receive(fetch, *text);
    } else {
        fetch.Fail("the source is missing or too large");
    }
}

void LocalRemoteConfigClient::Receive(const KitTask<>& fetch, const std::string& text) {
    const auto values = Json::Parse(text);
    // Checked before any member is touched, so a bad reply leaves the earlier values and their
    // fetch time as they were.
    if (!values || !values->IsMap()) {
        fetch.Fail("the source is not a JSON object");
        return;
    }
    // The new set replaces the old one whole; a key missing from it is gone after the next
    // activation.
    _fetched = AsTexts(values->Members());
    _fetchedAt = app.clock.UtcNow();
    Save();
    fetch.Complete();
}

void LocalRemoteConfigClient::Save() const {
    // Only a digest of the source is kept, since an address may carry a secret.
    const Json state = Json::Map{{"sourceDigest", Sha256Hex(_source)},
                                 {"fetchedAt", _fetchedAt ? TickText(*_fetchedAt) : ""},
                                 {"fetched", _fetched},
                                 {"activated", _activated}};
    try {
        WriteFile(FileNamed(StateFile), state.DumpIndented());
    } catch (const std::exception& error) {
        // A failed save is only logged: the values in memory still serve this run, and Receive
        // goes on to complete its fetch.
        Log::Warning("[RemoteConfig] The values were not saved: {}", error.what());
    }
}

} // namespace Vantor
