#pragma once

#include "cross_promo/cross_promo_manager.h"

namespace Vantor {
struct GuiStyle;
}

namespace Vantor::CrossPromo {

/// A debug panel that shows and hides every kind of promotion by hand.
class CrossPromoTestButtons final : public Component {
public:
    const std::string& Status() const { return _status; }

    void OnGui(Gui& gui) override;

private:
    class Column;

    void DrawFullScreenButtons(const Column& column, CrossPromoManager* manager);
    void DrawPlacementButtons(const Column& column, CrossPromoManager* manager);
    void DrawRefreshButton(const Column& column, CrossPromoManager* manager);

    /// Hides the panel, and gives the completion that brings it back with the result.
    ResultAction BeginShow(const std::string& kind);

    std::string _status = "Waiting for init...";
    bool _adShowing = false;
};

} // namespace Vantor::CrossPromo
