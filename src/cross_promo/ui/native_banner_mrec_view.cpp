/*
 * Sends banners and medium rectangles to the Android banner plugin, one call for each layout, and
 * logs what the plugin reports back. Each show method turns its values into an argument list, with
 * the store link checked on the way, and hands it to Call. A failed call is logged and goes no
 * further, so callers can't tell it from a success. Create must run first, because it registers
 * the bridge and initializes the plugin.
 */
#include "cross_promo/ui/native_banner_mrec_view.h"

#include "cross_promo/config/cross_promo_ad.h"
#include "cross_promo/ui/overlay_plugin.h"
#include "cross_promo/utils/cross_promo_logger.h"
#include "cross_promo/utils/platform_util.h"

namespace Vantor::CrossPromo::UI {
namespace {

/// Fixed: the manager runs each creative's own refresh.
constexpr int PluginRefreshSeconds = 45;

// Pairs the name of a plugin message with the start of its log line; the message's text is
// appended. A new message needs just a new row.
constexpr std::pair<std::string_view, const char*> MessageLines[] = {
    {"OnBannerImpression", "Banner impression: "},
    {"OnBannerClicked", "Banner clicked: "},
    {"OnMrecImpression", "MREC impression: "},
    {"OnMrecClicked", "MREC clicked: "},
};

// A link that is not allowed becomes an empty one, so the ad is still shown, but without that
// link.
std::string Vetted(const std::string& link) {
    return PlatformUtil::IsAllowedStoreLink(link) ? link : "";
}

} // namespace

NativeBannerMrecView& NativeBannerMrecView::Create(App& app) {
    // A bridge that already exists has been through InitNative, so it is returned as it is.
    if (NativeBannerMrecView* existing = Instance(app)) return *existing;
    NativeBannerMrecView& bridge = FindOrCreate(app, "NativeBannerMrecView");
    bridge.BecomeInstance();
    bridge.InitNative();
    return bridge;
}

void NativeBannerMrecView::ShowBannerFormat1(const std::string& position, const std::string& iconPath,
                                             const std::string& headline, const std::string& description,
                                             const CtaText& ctaText, const std::string& storeLink) {
    // The first name is for the log, the second is the plugin's own method. This layout falls back
    // to the default button text, whereas the others pass an empty text when the ad has none.
    Call("ShowBannerFormat1", "showBannerFormat1",
         {position, iconPath, headline, description, ctaText.value_or(DefaultCtaText), Vetted(storeLink),
          PluginRefreshSeconds});
}

void NativeBannerMrecView::ShowBannerFormat2(const std::string& position, const std::string& imagePath,
                                             const CtaText& ctaText, const std::string& storeLink) {
    Call("ShowBannerFormat2", "showBannerFormat2",
         {position, imagePath, ctaText.value_or(""), Vetted(storeLink), PluginRefreshSeconds});
}

void NativeBannerMrecView::ShowMrecImage(const std::string& position, const std::string& imagePath,
                                         const CtaText& ctaText, const std::string& storeLink) {
    Call("ShowMrecImage", "showMrecImage",
         {position, imagePath, ctaText.value_or(""), Vetted(storeLink), PluginRefreshSeconds});
}

void NativeBannerMrecView::ShowMrecVideo(const std::string& position, const std::string& videoPath,
                                         const CtaText& ctaText, const std::string& storeLink) {
    // One argument fewer than for an image: a video gets no refresh time, in line with the
    // manager, which keeps video rectangles out of its own refresh.
    Call("ShowMrecVideo", "showMrecVideo", {position, videoPath, ctaText.value_or(""), Vetted(storeLink)});
}

// Messages outside the table are ignored. Nothing but logging happens here, so a click or an
// impression changes no state.
void NativeBannerMrecView::OnMessage(std::string_view method, std::string_view text) {
    for (const auto& [message, line] : MessageLines)
        if (message == method) CrossPromoLogger::Log(GetApp(), line + std::string(text));
}

void NativeBannerMrecView::Call(const std::string& label, const std::string& method,
                                const AndroidArguments& arguments) {
    // The plugin call gives a value only on failure, and that value is the reason that goes into
    // the log.
    if (const auto failure = CallPlugin(GetApp(), BannerPluginClass, method, arguments))
        CrossPromoLogger::LogError(label + " failed: " + *failure);
}

} // namespace Vantor::CrossPromo::UI
