#pragma once

#include "desktop/measurement/local_kit.h"
#include "services/remote_config_client.h"

namespace Vantor {

/// Fetches a JSON object of key to text from a file or an http(s) address, and keeps what it has fetched
/// and activated in `services/remote_config.json`. With no source a fetch succeeds and brings nothing new.
class LocalRemoteConfigClient final : public RemoteConfigClient, public LocalKit {
public:
    static constexpr int MaxBytes = 1 << 20;
    static constexpr int TimeoutSeconds = 8;

    LocalRemoteConfigClient(App& owner, std::string source);

    KitTask<> SetDefaults(const Json::Map& defaults) override;
    KitTask<> Fetch(int cacheExpirySeconds) override;
    KitTask<> Activate() override;
    RemoteValue GetValue(std::string_view key) const override;

private:
    /// Work that needs no server, and so cannot fail or fall silent.
    KitTask<> RunNextFrame(std::function<void()> work);

    bool IsFresh(int cacheExpirySeconds) const;
    void ReadSource(const KitTask<>& fetch);
    void Receive(const KitTask<>& fetch, const std::string& text);
    void Save() const;

    std::string _source;
    Json _defaults, _activated;
    Json _fetched;                     ///< Null when nothing awaits activation.
    std::optional<UtcTime> _fetchedAt; ///< From this source.
};

} // namespace Vantor
