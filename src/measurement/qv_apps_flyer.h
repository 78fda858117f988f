#pragma once

#include "core/json.h"

namespace Vantor {
class App;
}

/// Forwards to AppsFlyer while remote configuration allows it. There is no outbox: a refusal is only logged.
namespace Vantor::QV_AppsFlyer {

void TrackEvent(App& app, const std::string& eventName, const Json& parameters = {});
void TrackAdRevenue(App& app, const std::string& adFormat, const std::string& adUnitId,
                    const std::string& currency, double revenue, const std::string& network);

} // namespace Vantor::QV_AppsFlyer
