#pragma once

#include "core/json.h"
#include "engine/storage/prefs.h"

#include <array>

namespace Vantor {

/// The services that are fed from a stored outbox, by the names of their journals.
inline constexpr std::array<const char*, 3> OutboxServices{"firebase", "meta", "appmetrica"};

/// The names of the stored events that the service has yet to accept, oldest first.
inline std::vector<std::string> WaitingFor(std::string_view service, const Prefs& prefs) {
    const bool isFirebase = service == "firebase";
    const Json outbox =
        Json::Parse(prefs.GetString(isFirebase ? "NBSdk_FbQ" : "QV_NonFirebaseQ")).value_or(Json());
    std::vector<std::string> names;
    for (const Json& entry : outbox["events"].Items())
        if (!entry[service == "meta" ? "sentMeta" : "sentAppMetrica"].AsBool().value_or(false))
            names.push_back(entry[isFirebase ? "eventName" : "name"].ToText());
    return names;
}

} // namespace Vantor
