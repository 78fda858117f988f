/*
 * Reaches the plugin's single Java object through the Android bridge and runs one method on it,
 * turning standard exceptions into a returned message so that callers need no handler of their
 * own.
 */
#include "cross_promo/ui/overlay_plugin.h"

#include "engine/app.h"

namespace Vantor::CrossPromo::UI {

std::optional<std::string> CallPlugin(App& app, const std::string& className, const std::string& method,
                                      const AndroidArguments& arguments) {
    try {
        const AndroidValue result =
            app.Service<AndroidBridge>().FindClass(className)->Call("getInstance", {});
        // Two cases end here: a result that is not an object, and an object reference that is
        // null.
        const auto* plugin = std::get_if<std::shared_ptr<AndroidObject>>(&result);
        if (!plugin || !*plugin) return "the plugin has no instance";
        (*plugin)->Call(method, arguments);
        return std::nullopt;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

} // namespace Vantor::CrossPromo::UI
