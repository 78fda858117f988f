/*
 * Registers one plugin object under each of the two class names; they are held by shared pointers
 * because getInstance answers with shared_from_this.
 */
#include "desktop/overlay/local_overlay_plugin.h"

#include "cross_promo/ui/overlay_plugin.h"
#include "desktop/local_android_bridge.h"
#include "desktop/overlay/banner_mrec_plugin.h"
#include "desktop/overlay/full_screen_plugin.h"

namespace Vantor {

void AddOverlayPlugin(App& app, LocalAndroidBridge& bridge) {
    bridge.AddClass(CrossPromo::UI::OverlayPluginClass, std::make_shared<FullScreenPlugin>(app));
    bridge.AddClass(CrossPromo::UI::BannerPluginClass, std::make_shared<BannerMrecPlugin>(app));
}

} // namespace Vantor
