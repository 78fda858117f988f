#include "scenes/cross_promo_setup.h"

#include "cross_promo/cross_promo_test_buttons.h"
#include "engine/ui/canvas.h"
#include "scenes/widgets.h"

namespace Vantor {
namespace {

/// Behind the notification test panel, so that the tab never lies over it.
constexpr int SortingOrder = 29;

} // namespace

void BindCrossPromo(QV::QV_Core& core) {
    core.startCrossPromo = [&app = core.GetApp()] { CrossPromo::CrossPromoManager::Init(app); };
}

void BuildCrossPromoTestPanel(App& app) {
    Object& root = app.scene.Create("CrossPromoTestCanvas");
    root.Add<Canvas>(SortingOrder);
    const Widget screen(root);
    const Placement tab = At(Anchor::Left, {72, -135}, {130, 100});

    // The shade keeps the captions readable, and touches between the buttons from firing a ball.
    const Widget panel = screen.Shade("CrossPromoTestPanel");
    Object& panelObject = panel.GetObject();
    panelObject.Add<CrossPromo::CrossPromoTestButtons>();
    panelObject.Hide();

    panel.TextButton("Close:CrossPromoTestPanel", "Close", Tone::Danger, tab,
                     [&panelObject] { panelObject.Hide(); });
    screen
        .TextButton("Open:CrossPromoTestPanel", "Promo", Tone::Quiet, tab,
                    [&panelObject] { panelObject.Show(); })
        .GetObject()
        .MoveToBack();
}

} // namespace Vantor
