#pragma once

#include "engine/scene/event.h"
#include "services/device.h"

namespace Vantor {

class App;

/// This machine. What needs a window is raised as an event, so that a run without one opens nothing.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(App& app) : _app(app) {}

    /// The desktop device that the app was given.
    static DesktopDevice& Of(App& app);

    Event<const std::string&> onOpenUrl;

    /// Strength from 0 to 1, and length in milliseconds.
    Event<float, int> onRumble;

    /// The local bridge answers as a phone's would.
    bool isAndroid = true;

    std::string PlatformName() const override { return "Linux"; }
    std::string Model() const override;
    std::string OsVersion() const override;
    std::string EngineVersion() const override { return "Vantor Engine 1.0"; }
    bool IsAndroid() const override { return isAndroid; }
    bool IsNetworkReachable() const override;
    void OpenUrl(const std::string& url) override;
    void Vibrate() override { onRumble.Raise(1, 200); }

private:
    App& _app;
};

} // namespace Vantor
