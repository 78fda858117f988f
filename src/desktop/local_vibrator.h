#pragma once

#include "engine/scene/event.h"
#include "services/android_bridge.h"

namespace Vantor {

class App;

/// The phone's vibration service: `app.Shared<LocalVibrator>()` installs it on the local bridge. What it
/// plays goes to the desktop's rumble device.
class LocalVibrator {
public:
    /// Milliseconds, off and on by turns, each with its amplitude. The legacy calls give no amplitudes.
    struct Vibration {
        std::vector<std::int64_t> timings;
        std::vector<int> amplitudes;

        bool operator==(const Vibration&) const = default;
    };

    explicit LocalVibrator(App& app);

    /// Off, it refuses effects as an old phone does, and takes only the legacy calls.
    bool supportsEffects = true;

    /// On, it refuses every vibration, effect or legacy, as a phone that forbids the app to vibrate does.
    bool refusesAll = false;

    Event<const Vibration&> onVibrate;

private:
    AndroidValue CreateEffect(const std::string& method, const AndroidArguments& arguments) const;
    void Vibrate(const AndroidArguments& arguments);

    App& _app;
};

} // namespace Vantor
