#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Vantor::CrossPromo {

/// Obtains the document's text from remote configuration. When that fails it gives the last text that it had,
/// or else the shipped fallback.
class RemoteConfigFetcher {
public:
    using Callback = std::function<void(const std::string& json)>;

    RemoteConfigFetcher(App& app, std::string configKey) : _app(app), _configKey(std::move(configKey)) {}

    /// Answers exactly once, perhaps inside this call, and with the empty text when there is no document at
    /// all. A value that the client already holds is used without asking the server.
    void FetchConfig(Component& host, Callback onComplete) { host.Start(Fetch(std::move(onComplete))); }

    const std::string& GetCachedJson() const { return _cachedJson; }

    /// Takes effect only while no document has been obtained.
    void SetFallbackJson(std::string json);

private:
    Routine Fetch(Callback onComplete);
    Routine UpdateFromClient();
    std::string ReadValue() const;
    void TryLoadFallback();

    App& _app;
    std::string _configKey;
    std::string _cachedJson;
};

} // namespace Vantor::CrossPromo
