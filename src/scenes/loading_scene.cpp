/*
 * Assembles the loading scene's services and then its screen, with measurement first, because
 * cross-promotion is bound to the core that its builder returns.
 */
#include "game/feedback/haptic_manager.h"
#include "scenes/ads_setup.h"
#include "scenes/cross_promo_setup.h"
#include "scenes/measurement_setup.h"
#include "scenes/notification_setup.h"
#include "scenes/scenes.h"
#include "scenes/screens/loading_screen.h"

namespace Vantor {

void BuildLoadingScene(App& app, const Settings& settings) {
    BindCrossPromo(BuildMeasurement(app, settings));
    BuildAds(app, settings);
    BuildNotifications(app, settings);
    app.scene.Create("HapticManager").Add<HapticManager>();
    BuildLoadingScreen(app);
}

} // namespace Vantor
