#pragma once

#include <string>

namespace Vantor {
class App;
}

namespace Vantor::CrossPromo::PlatformUtil {

inline constexpr const char* CurrentPlatform = "android";

/// The name by which campaigns target this game.
inline constexpr const char* PackageIdentifier = "com.vantor.game";

bool IsLandscape(const App& app);

/// Links come from a remote document, so only http, https and market ones may leave the game.
bool IsAllowedStoreLink(const std::string& link);

/// Does nothing with a link that is empty or not allowed.
void OpenStoreLink(App& app, const std::string& link);

/// The promoted game's identifier in its store, or the link itself when it holds none.
std::string ExtractGameIdFromStoreLink(const std::string& link);

} // namespace Vantor::CrossPromo::PlatformUtil
