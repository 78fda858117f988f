#pragma once

#include <string_view>

namespace Vantor {
class App;
}

namespace Vantor::CrossPromo::CrossPromoLogger {

/// On until an enabled document says otherwise.
bool& DebugLogging(App& app);

/// Prints only while `DebugLogging` is on.
void Log(App& app, std::string_view message);

void LogAlways(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

} // namespace Vantor::CrossPromo::CrossPromoLogger
