#pragma once

#include <string>

namespace Vantor {

class App;

/// Provides the four analytics kits and the remote configuration client, which reads `remoteSource`.
void ProvideLocalMeasurement(App& app, const std::string& remoteSource);

} // namespace Vantor
