#pragma once

#include "engine/scene/single.h"
#include "services/android_bridge.h"

namespace Vantor::CrossPromo::UI {

/// The bridge to the overlay plugin's banners and medium rectangles. A call that fails is logged, no more.
/// The plugin opens store links by itself, so one that is not allowed reaches it as the empty text.
class NativeBannerMrecView final : public Single<NativeBannerMrecView> {
public:
    using CtaText = std::optional<std::string>;

    /// The single bridge, made and introduced to the plugin on first use.
    static NativeBannerMrecView& Create(App& app);

    void ShowBannerFormat1(const std::string& position, const std::string& iconPath,
                           const std::string& headline, const std::string& description,
                           const CtaText& ctaText, const std::string& storeLink);
    void ShowBannerFormat2(const std::string& position, const std::string& imagePath, const CtaText& ctaText,
                           const std::string& storeLink);
    void ShowMrecImage(const std::string& position, const std::string& imagePath, const CtaText& ctaText,
                       const std::string& storeLink);
    void ShowMrecVideo(const std::string& position, const std::string& videoPath, const CtaText& ctaText,
                       const std::string& storeLink);

    void HideBanner(const std::string& position) { Call("HideBanner", "hideBanner", {position}); }
    void HideAllBanners() { Call("HideAllBanners", "hideAllBanners"); }
    void HideMrec(const std::string& position) { Call("HideMrec", "hideMrec", {position}); }
    void HideAllMrecs() { Call("HideAllMrecs", "hideAllMrecs"); }
    void HideAllTemporary() { Call("HideAllTemp", "hideAllTemporary"); }
    void RestoreAll() { Call("RestoreAll", "restoreAll"); }

    void OnMessage(std::string_view method, std::string_view text) override;

private:
    void InitNative() { Call("BannerMrec init", "initialize", {GetObject().name}); }
    void Call(const std::string& label, const std::string& method, const AndroidArguments& arguments = {});
};

} // namespace Vantor::CrossPromo::UI
