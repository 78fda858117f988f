#pragma once

#include <string_view>

namespace Vantor {
class App;
}

/// The SDK's console log. Its switches come from the settings asset unless `Configure` has set them.
namespace Vantor::Nimbrel::Sdk::NBLog {

inline constexpr std::string_view PREFIX = "[Nimbrel] ";

void Configure(App& app, bool verboseLogging, bool testMode);
bool IsVerbose(App& app);

/// Only when verbose.
void Trace(App& app, std::string_view message);
void Info(std::string_view message);

/// In test mode it also shows on the screen.
void Warn(App& app, std::string_view message);
void Error(std::string_view message);

} // namespace Vantor::Nimbrel::Sdk::NBLog
