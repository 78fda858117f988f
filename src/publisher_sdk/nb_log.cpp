/*
 * Writes the SDK's prefixed console lines and decides which are shown. The two switches are kept
 * per app and read from the settings on first need, or set outright by Configure.
 */
#include "publisher_sdk/nb_log.h"

#include "core/log.h"
#include "publisher_sdk/nb_debug_overlay.h"
#include "publisher_sdk/nimbrel_settings.h"

namespace Vantor::Nimbrel::Sdk::NBLog {
namespace {

struct Switches {
    bool _verbose = false;
    bool _testMode = false;
    bool _loaded = false;
};

const Switches& LoadSwitches(App& app) {
    const Switches& switches = app.Shared<Switches>();
    // Configure overwrites the same shared object, so the reference taken above shows the new
    // values.
    if (!switches._loaded) {
        const auto settings = NimbrelSettings::LoadOrDefault(app);
        Configure(app, settings.verboseLogging, settings.testMode);
    }
    return switches;
}

} // namespace

void Configure(App& app, bool verboseLogging, bool testMode) {
    // Marking the switches as loaded keeps a later lazy load from overwriting them.
    app.Shared<Switches>() = {._verbose = verboseLogging, ._testMode = testMode, ._loaded = true};
}

bool IsVerbose(App& app) {
    return LoadSwitches(app)._verbose;
}

void Trace(App& app, std::string_view message) {
    if (IsVerbose(app)) Info(message);
}

void Info(std::string_view message) {
    Log::Info("{}{}", PREFIX, message);
}

void Warn(App& app, std::string_view message) {
    Log::Warning("{}{}", PREFIX, message);
    // The overlay gets the text without the prefix.
    if (LoadSwitches(app)._testMode) NBDebugOverlay::Push(app, message);
}

void Error(std::string_view message) {
    Log::Error("{}{}", PREFIX, message);
}

} // namespace Vantor::Nimbrel::Sdk::NBLog
