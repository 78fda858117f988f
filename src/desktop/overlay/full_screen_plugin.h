#pragma once

#include "desktop/overlay/plugin_base.h"
#include "desktop/overlay/promotion_screen.h"

namespace Vantor {

/// The overlay plugin's class for full-screen promotions.
class FullScreenPlugin final : public OverlayPluginBase {
public:
    using OverlayPluginBase::OverlayPluginBase;

private:
    bool Perform(const std::string& method, const AndroidArguments& arguments) override;
    void Show(PromotionScreen::Request request);

    Handle<PromotionScreen> _screen;
};

} // namespace Vantor
