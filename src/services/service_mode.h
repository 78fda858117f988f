#pragma once

#include <map>
#include <string>

namespace Vantor {

/// How a local stand-in for an outside service behaves.
enum class ServiceMode { Ok, Fail, Silent };

/// The switchboard of the local services: `app.Shared<ServiceModes>()`.
class ServiceModes {
public:
    enum class Name { Network, Firebase, Meta, AppMetrica, AppsFlyer, Remote, Ads, Overlay };

    ServiceMode& operator[](Name name) { return _modes[name]; }

private:
    std::map<Name, ServiceMode> _modes;
};

} // namespace Vantor
