/*
 * Handles what both overlay classes have in common. Call answers getInstance and initialize itself
 * and passes other methods to the subclass's Perform, while Send carries messages back to the
 * object that initialize named.
 */
#include "desktop/overlay/plugin_base.h"

#include "core/strings.h"
#include "engine/ui/canvas.h"
#include "services/service_mode.h"

namespace Vantor {
namespace {

// Banners sort at 300 and a full-screen promotion at 301.
constexpr int BannerSortingOrder = 300;
constexpr std::size_t LongestText = 120;

// Looked up anew at each call, so a changed mode takes effect at once.
ServiceMode ModeOf(App& app) {
    return app.Shared<ServiceModes>()[ServiceModes::Name::Overlay];
}

} // namespace

AndroidValue OverlayPluginBase::Call(const std::string& method, const AndroidArguments& arguments) {
    if (method == "getInstance") {
        Unpack<>(arguments);
        return std::shared_ptr<AndroidObject>(shared_from_this());
    }
    // Even while failing, so that a plugin which recovers knows whom to answer.
    if (method == "initialize") std::tie(_receiver) = Unpack<std::string>(arguments);

    // Placed after getInstance, which therefore succeeds even in this mode, and before Perform, so
    // a failing plugin changes no views.
    if (ModeOf(_app) == ServiceMode::Fail) throw std::runtime_error("the overlay plugin was told to fail");
    if (method != "initialize" && !Perform(method, arguments))
        throw std::invalid_argument("no method " + method);
    return {};
}

std::string OverlayPluginBase::Shortened(std::string_view text) {
    return std::string(FirstCharacters(text, LongestText));
}

bool OverlayPluginBase::IsSilent() const {
    return ModeOf(_app) == ServiceMode::Silent;
}

// The receiver is copied now, so a later initialize does not redirect messages already posted. The
// lambda does not use the plugin itself, which may be gone by then.
void OverlayPluginBase::Send(std::string message, std::string text) {
    _app.Post([&app = _app, receiver = _receiver, message = std::move(message), text = std::move(text)] {
        app.scene.SendMessage(receiver, message, text);
    });
}

Object& OverlayPluginBase::MakeCanvas(std::string name, bool isFullScreen) const {
    Object& root = _app.scene.Create(std::move(name));
    root.KeepAcrossScenes();
    root.Add<Canvas>(BannerSortingOrder + (isFullScreen ? 1 : 0));
    return root;
}

} // namespace Vantor
