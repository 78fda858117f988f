#pragma once

#include <string>

namespace Vantor {

/// What the game asks of the machine that it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string PlatformName() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OsVersion() const = 0;
    virtual std::string EngineVersion() const = 0;

    /// Whether the Android bridge answers.
    virtual bool IsAndroid() const = 0;

    virtual bool IsNetworkReachable() const = 0;

    /// Hands an address to the platform's opener. An empty one opens nothing.
    virtual void OpenUrl(const std::string& url) = 0;

    /// The plain vibration, of no particular length or strength.
    virtual void Vibrate() = 0;
};

} // namespace Vantor
