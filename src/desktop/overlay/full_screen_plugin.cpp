/*
 * Turns method calls into full-screen promotions, one at a time. Perform packs the arguments into
 * a request, and Show builds a PromotionScreen on a canvas of its own. From then on the screen
 * reports through a callback that leads to Send, while a dismiss call ends it early.
 */
#include "desktop/overlay/full_screen_plugin.h"

namespace Vantor {
namespace {

/// The game is stopped until a show ends, so even a silent plugin gives up at last.
constexpr double SilentShowSeconds = 10;

} // namespace

bool FullScreenPlugin::Perform(const std::string& method, const AndroidArguments& arguments) {
    using std::string;
    if (method == "showImageAd") {
        const auto [image, cta, close, skip, reward, showCta] =
            Unpack<string, string, float, float, float, bool>(arguments);
        // The braces follow the field order of PromotionTimers: close, skip, reward, then whether
        // it is a video. An image has no companion.
        Show({image, "", Shortened(cta), {close, skip, reward, false}, showCta});
    } else if (method == "showVideoAd") {
        const auto [video, companion, cta, close, skip, reward, showCta] =
            Unpack<string, string, string, float, float, float, bool>(arguments);
        Show({video, companion, Shortened(cta), {close, skip, reward, true}, showCta});
    } else if (method == "dismiss") {
        Unpack<>(arguments);
        if (_screen) _screen->End("OnNativeAdClosed");
    } else {
        return false;
    }
    return true;
}

void FullScreenPlugin::Show(PromotionScreen::Request request) {
    // Checked before the silent case. A silent show sets no screen, so it does not block the next
    // one.
    if (_screen) throw std::runtime_error("a promotion is already showing");
    if (IsSilent())
        return _app.Post(
            WhileAlive(*this, [this] { Send("OnNativeAdError", "The promotion never appeared"); }),
            SilentShowSeconds);

    const auto send = [this](std::string message, std::string text) {
        Send(std::move(message), std::move(text));
    };
    _app.scene.Build([&] {
        _screen =
            MakeCanvas("Promotion", true).Add<PromotionScreen>(std::move(request), WhileAlive(*this, send));
    });
}

} // namespace Vantor
