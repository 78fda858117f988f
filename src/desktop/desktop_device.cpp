/*
 * Describes the machine through uname, takes network state from the service modes, and passes
 * links on as events.
 */
#include "desktop/desktop_device.h"

#include "engine/app.h"
#include "services/service_mode.h"

#include <sys/utsname.h>

namespace Vantor {
namespace {

utsname SystemNames() {
    // Zeroed first, so the names are empty strings should uname fail.
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

DesktopDevice& DesktopDevice::Of(App& app) {
    // Throws std::bad_cast if the app was given another kind of device.
    return dynamic_cast<DesktopDevice&>(app.Service<Device>());
}

std::string DesktopDevice::Model() const {
    return std::string("Desktop ") + SystemNames().machine;
}

std::string DesktopDevice::OsVersion() const {
    return PlatformName() + " " + SystemNames().release;
}

bool DesktopDevice::IsNetworkReachable() const {
    return _app.Shared<ServiceModes>()[ServiceModes::Name::Network] == ServiceMode::Ok;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (!url.empty()) onOpenUrl.Raise(url);
}

} // namespace Vantor
