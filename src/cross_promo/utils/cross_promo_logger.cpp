/*
 * Puts one common prefix on the module's messages and passes them to the engine's log. Only
 * ordinary messages depend on the debug switch; warnings, errors and the "always" variant bypass
 * it.
 */
#include "cross_promo/utils/cross_promo_logger.h"

#include "core/log.h"
#include "engine/app.h"

namespace Vantor::CrossPromo::CrossPromoLogger {
namespace {

using Vantor::Log::Level;

struct Switches {
    bool debugLogging = true;
};

void WritePrefixed(Level level, std::string_view message) {
    Vantor::Log::Write(level, fmt::format("[CrossPromo] {}", message));
}

} // namespace

// The reference points into state shared through the app, so assigning to it changes the switch
// for each later `Log` call with that app.
bool& DebugLogging(App& app) {
    return app.Shared<Switches>().debugLogging;
}

void Log(App& app, std::string_view message) {
    if (DebugLogging(app)) LogAlways(message);
}

void LogAlways(std::string_view message) {
    WritePrefixed(Level::Info, message);
}
void LogWarning(std::string_view message) {
    WritePrefixed(Level::Warning, message);
}
void LogError(std::string_view message) {
    WritePrefixed(Level::Error, message);
}

} // namespace Vantor::CrossPromo::CrossPromoLogger
