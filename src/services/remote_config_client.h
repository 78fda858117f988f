#pragma once

#include "core/json.h"
#include "services/kit_task.h"

namespace Vantor {

struct RemoteValue {
    /// `Static` means that the key has neither an activated value nor a default.
    enum class Source { Static, Default, Remote };

    std::string text;
    Source source = Source::Static;
};

/// The remote configuration client. It keeps the activated values between launches by itself.
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    /// Replaces the values that stand in for keys which the server has not set.
    virtual KitTask<> SetDefaults(const Json::Map& defaults) = 0;

    /// Asks the server, unless the last successful fetch is younger than the expiry. What it brings
    /// cannot be read until `Activate`.
    virtual KitTask<> Fetch(int cacheExpirySeconds) = 0;
    virtual KitTask<> Activate() = 0;

    /// May throw.
    virtual RemoteValue GetValue(std::string_view key) const = 0;
};

} // namespace Vantor
