/*
 * Assembles the game from its desktop services. MakeGame builds the App, provides the services and
 * starts the scenes last, so that the services are in place when the scenes start.
 */
#include "app/game.h"

#include "desktop/ads/local_ad_kit.h"
#include "desktop/desktop_device.h"
#include "desktop/local_android_bridge.h"
#include "desktop/local_notifications.h"
#include "desktop/local_review_flow.h"
#include "desktop/local_vibrator.h"
#include "desktop/measurement/local_measurement.h"
#include "desktop/overlay/local_overlay_plugin.h"
#include "engine/net/http_client.h"
#include "scenes/scenes.h"

namespace Vantor {

void ProvideLocalServices(App& app, const GameOptions& options) {
    const Device& device = app.Provide<Device, DesktopDevice>(app);
    // The lambda keeps a reference to the device, which must therefore outlive every use of this
    // check.
    app.Shared<HttpClient>().isNetworkReachable = [&device] { return device.IsNetworkReachable(); };
    ProvideLocalMeasurement(app, options.remote);
    auto& bridge = app.Provide<AndroidBridge, LocalAndroidBridge>();
    AddOverlayPlugin(app, bridge);
    // Settings without this key pass a null value, since the lookup does not fail on a missing
    // member.
    app.Provide<AdKit, LocalAdKit>(app, options.settings.values["localAdKit"]);
    app.Provide<NotificationService, LocalNotifications>(app, options.tappedNotification);
    app.Provide<ReviewFlow, LocalReviewFlow>(app);
    app.Shared<LocalVibrator>();
}

std::unique_ptr<App> MakeGame(const GameOptions& options) {
    auto app = std::make_unique<App>(options.app);
    ProvideLocalServices(*app, options);
    StartScenes(*app, options.settings);
    return app;
}

} // namespace Vantor
