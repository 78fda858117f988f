#pragma once

#include "services/android_bridge.h"

#include <optional>

namespace Vantor {
class App;
}

namespace Vantor::CrossPromo::UI {

inline constexpr const char* OverlayPluginClass = "com.crosspromo.overlay.CrossPromoNativeOverlay";
inline constexpr const char* BannerPluginClass = "com.crosspromo.overlay.CrossPromoBannerMrec";

/// Calls a method on the single object of a plugin class. Gives the failure's message, or nothing on success.
std::optional<std::string> CallPlugin(App& app, const std::string& className, const std::string& method,
                                      const AndroidArguments& arguments);

} // namespace Vantor::CrossPromo::UI
