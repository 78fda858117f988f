/*
 * Puts two objects on the local Android bridge: the class that makes vibration effects and the
 * system service that plays them. An effect made by the first comes back as an argument to the
 * second, which unpacks it, raises the exact pattern on `onVibrate` and then sends one flattened
 * pulse to the desktop's rumble event. The two public switches are read at each call, so they may
 * be flipped at any time.
 */
#include "desktop/local_vibrator.h"

#include "core/numbers.h"
#include "desktop/desktop_device.h"
#include "desktop/local_android_bridge.h"
#include "engine/app.h"

namespace Vantor {
namespace {

using Timings = std::vector<std::int64_t>;

// An effect answers no method calls; it only carries its vibration from CreateEffect to
// VibrationOf.
struct Effect final : AndroidObject {
    explicit Effect(LocalVibrator::Vibration played) : vibration(std::move(played)) {}

    AndroidValue Call(const std::string& method, const AndroidArguments&) override {
        throw std::runtime_error("no such method: " + method);
    }

    LocalVibrator::Vibration vibration;
};

struct Forwarder final : AndroidObject {
    using Target = std::function<AndroidValue(const std::string&, const AndroidArguments&)>;

    explicit Forwarder(Target to) : target(std::move(to)) {}

    AndroidValue Call(const std::string& method, const AndroidArguments& arguments) override {
        return target(method, arguments);
    }

    Target target;
};

// A bare length of 200 becomes the timings {0, 200}: no wait, then 200 ms on. A list is taken as
// it stands. Anything else must hold an Effect, or the std::get or the cast throws.
LocalVibrator::Vibration VibrationOf(const AndroidValue& value) {
    if (const auto* length = std::get_if<std::int64_t>(&value)) return {{0, *length}, {}};
    if (const auto* timings = std::get_if<Timings>(&value)) return {*timings, {}};
    return dynamic_cast<const Effect&>(*std::get<std::shared_ptr<AndroidObject>>(value)).vibration;
}

} // namespace

LocalVibrator::LocalVibrator(App& app) : _app(app) {
    auto& bridge = dynamic_cast<LocalAndroidBridge&>(app.Service<AndroidBridge>());
    bridge.AddClass("android.os.VibrationEffect",
                    std::make_shared<Forwarder>(std::bind_front(&LocalVibrator::CreateEffect, this)));
    bridge.AddSystemService("vibrator",
                            std::make_shared<Forwarder>([this](const auto& method, const auto& arguments) {
                                if (method != "vibrate")
                                    throw std::runtime_error("no such method: " + method);
                                Vibrate(arguments);
                                return AndroidValue();
                            }));
}

AndroidValue LocalVibrator::CreateEffect(const std::string& method, const AndroidArguments& arguments) const {
    if (supportsEffects && method == "createWaveform")
        return std::make_shared<Effect>(
            Vibration{std::get<Timings>(arguments.at(0)), std::get<std::vector<int>>(arguments.at(1))});
    // A one-shot of 200 ms at amplitude 80 becomes timings {0, 200} and amplitudes {0, 80}, the
    // same off-and-on layout as a waveform.
    if (supportsEffects && method == "createOneShot")
        return std::make_shared<Effect>(
            Vibration{{0, std::get<std::int64_t>(arguments.at(0))}, {0, std::get<int>(arguments.at(1))}});
    throw std::runtime_error("no such method: " + method);
}

void LocalVibrator::Vibrate(const AndroidArguments& arguments) {
    if (refusesAll) throw std::runtime_error("vibration is not allowed");
    const Vibration vibration = VibrationOf(arguments.at(0));
    onVibrate.Raise(vibration);

    // A rumble motor is too slow for the gaps, so it gets the whole length at the greatest strength.
    int milliseconds = 0;
    // The pauses count too, so {0, 100, 50, 100} rumbles for 250 ms. The clamp and the saturating
    // sum keep huge timings from overflowing an int.
    for (const std::int64_t timing : vibration.timings)
        milliseconds = SaturatingAdd(milliseconds, ClampToInt(timing));
    // A legacy call, with no amplitudes, gets full strength, 255 / 255 = 1. Amplitudes {0, 80}
    // give 80 / 255, about 0.31.
    const int amplitude = vibration.amplitudes.empty() ? 255 : std::ranges::max(vibration.amplitudes);
    DesktopDevice::Of(_app).onRumble.Raise(static_cast<float>(amplitude) / 255, milliseconds);
}

} // namespace Vantor
