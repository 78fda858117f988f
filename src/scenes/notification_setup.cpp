/*
 * Creates the notification scheduler, tunes it from the settings and lays out the test panel. The
 * panel's builder makes the widgets and stores handles to them in NotificationTestPanel. The
 * buttons get empty callbacks here, so this code decides how they look and not what they do.
 */
#include "scenes/notification_setup.h"

#include "engine/ui/canvas.h"
#include "notifications/notification_test_panel.h"
#include "scenes/widgets.h"

namespace Vantor {
namespace {

// One above the cross-promotion canvas at 29, so that this panel covers that one's tab.
constexpr int TestPanelOrder = 30;

Handle<Button> ButtonOf(const Widget& widget) {
    return widget.GetObject().Get<Button>();
}

// Returns a recipe and not an object: the function dresses whatever object it is given. The tint
// is captured by value, since the recipe outlives this call. The caption starts blank.
Template ChoiceTemplate(Color tint) {
    return [tint](Object& object) {
        object.Add<Rect>();
        object.Add<Image>("rounded", tint);
        object.Add<Button>();
        Widget(object).Label("Caption", "", 38, Fill({24, 6}));
    };
}

void BuildTestPanel(App& app) {
    Object& root = app.scene.Create("NotificationTestPanel");
    root.Add<Canvas>(TestPanelOrder);
    auto& panel = root.Add<NotificationTestPanel>();
    const Widget column = Widget(root).Column("Column");

    const Widget open =
        column.IconButton("openButton", "bell", Tone::Quiet, At(Anchor::Left, {62, -250}, {100, 100}), {});
    panel.openButtonRoot = open.GetObject();
    panel.openButton = ButtonOf(open);

    const Dialog dialog(column, "panelRoot", "Notifications", {980, 1640});
    // Depth counts down from the top of the dialog and is negated for the anchor: row(270, 110)
    // lies at y -270.
    const auto row = [](float depth, float height) { return At(Anchor::Top, {0, -depth}, {880, height}); };
    panel.panelRoot = dialog.Root();
    panel.closeButton = ButtonOf(dialog.IconButton("closeButton", "close", Tone::Danger,
                                                   At(Anchor::TopRight, {-34, -34}, {116, 116}), {}));
    panel.statusText = dialog.Paragraph("statusText", "", 36, row(150, 110));
    panel.delayButtonContainer = dialog.Box("delayButtonContainer", row(270, 110)).GetObject();
    panel.delayButtonTemplate = ChoiceTemplate(Palette::Slate);
    panel.listContent = dialog.Box("listContent", row(880, 1080)).GetObject();
    panel.entryTemplate = ChoiceTemplate(Palette::Ocean);

    const auto action = [&](const char* name, const char* caption, Tone tone, float x) {
        return ButtonOf(dialog.TextButton(name, caption, tone, At(Anchor::Bottom, {x, 140}, {420, 120}), {}));
    };
    // The two buttons are 444 apart and 420 wide, which leaves a gap of 24 between them.
    panel.cancelAllButton = action("cancelAllButton", "Cancel all", Tone::Danger, -222);
    panel.resetStateButton = action("resetStateButton", "Reset state", Tone::Offer, 222);
}

} // namespace

void BuildNotifications(App& app, const Settings& settings) {
    auto& handler = app.scene.Create("NotificationHandler").Add<NotificationHandler>();
    const Json& values = settings.values["notifications"];
    // A key that is missing or holds no integer leaves the handler's own default.
    const auto tune = [&](const char* key, int& field) { field = values[key].AsInt().value_or(field); };
    tune("rollingWindowDays", handler.rollingWindowDays);
    tune("morningHour", handler.morningHour);
    tune("eveningHour", handler.eveningHour);
    tune("claimWindowHours", handler.claimWindowHours);
    tune("stuckFailThreshold", handler.stuckFailThreshold);
    handler.enableDebugLogging = values["enableDebugLogging"].AsBool().value_or(handler.enableDebugLogging);

    BuildTestPanel(app);
}

} // namespace Vantor
