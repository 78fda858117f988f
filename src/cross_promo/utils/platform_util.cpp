/*
 * Answers small questions about the screen and about store links, and opens a link only after its
 * scheme has passed the check.
 */
#include "cross_promo/utils/platform_util.h"

#include "engine/app.h"
#include "engine/net/url.h"
#include "services/device.h"

namespace Vantor::CrossPromo::PlatformUtil {

// A square screen does not count as landscape.
bool IsLandscape(const App& app) {
    return app.screenSize.x > app.screenSize.y;
}

bool IsAllowedStoreLink(const std::string& link) {
    const std::string scheme = Url::Parse(link).value_or(Url()).scheme;
    return scheme == "http" || scheme == "https" || scheme == "market";
}

void OpenStoreLink(App& app, const std::string& link) {
    if (IsAllowedStoreLink(link)) app.Service<Device>().OpenUrl(link);
}

std::string ExtractGameIdFromStoreLink(const std::string& link) {
    constexpr auto None = std::string::npos;
    const Url url = Url::Parse(link).value_or(Url());

    if (const auto key = url.query.find("id="); key != None && link.find("play.google.com") != None) {
        // Skips the three characters of "id=" and stops at the next parameter: "id=com.a.b&hl=en"
        // gives "com.a.b". With no '&' the whole rest is taken.
        const std::string rest = url.query.substr(key + 3);
        return rest.substr(0, rest.find('&'));
    }
    // Skips only the slash, so the prefix stays: "/us/app/name/id123" gives "id123".
    if (const auto slash = url.path.rfind("/id"); slash != None && link.find("apps.apple.com") != None)
        return url.path.substr(slash + 1);
    return link;
}

} // namespace Vantor::CrossPromo::PlatformUtil
