/*
 * Draws a column of debug buttons in immediate mode and passes each press to the promotion
 * manager. Every pass builds a Column, which scales the GUI to the screen and restores it when it
 * goes out of scope, and three drawing methods then place their buttons at fixed heights. What
 * happened last is kept in one status text, written both by the presses and by the callbacks that
 * arrive later. While a full-screen show is open nothing is drawn, until that show's completion
 * clears the flag. The manager may still be missing, so buttons that need it are drawn disabled.
 */
#include "cross_promo/cross_promo_test_buttons.h"

#include "core/log.h"
#include "core/strings.h"
#include "engine/gui/gui.h"

namespace Vantor::CrossPromo {
namespace {

constexpr float ColumnWidth = 300;
constexpr float ButtonHeight = 80;
// The button height plus 2 units between rows.
constexpr float RowPitch = 82;
constexpr float Gap = 5;

/// With a margin below the last button. On a lower screen the panel shrinks to fit.
constexpr float PanelHeight = 1098;

constexpr GuiStyle ButtonStyle{.fontSize = 28};
constexpr GuiStyle StatusStyle{.fontSize = 24, .centered = true};

// The style is taken by value, so that its centring can be switched off here without touching the
// caller's. For a font size of 28 the overhang is 8: the label starts 8 above `y`, is 28 high and
// still ends at `y` + 20.
void EditorLabel(Gui& gui, float x, float y, float w, const std::string& text, GuiStyle baseStyle) {
    baseStyle.centered = false;
    constexpr float Height = 20;
    // A label clips its text, so a taller font is given room above.
    const float overhang = std::max(baseStyle.fontSize - Height, 0.0f);
    gui.LabelAt({x, y - overhang, w, Height + overhang}, text, baseStyle);
}

} // namespace

/// The controls of one pass, each placed by its distance from the top.
class CrossPromoTestButtons::Column {
public:
    // Positions are in scaled units, hence the division of the width. On a screen 400 wide and 549
    // high the scale is 0.5 and `_x` is (800 - 300) / 2 = 250, which is 125 pixels on either side
    // of a column 150 pixels wide.
    Column(Gui& gui, Vec2 screenSize) : _gui(gui), _outerScale(gui.scale) {
        _gui.scale = std::min(1.0f, screenSize.y / PanelHeight);
        _x = (screenSize.x / _gui.scale - ColumnWidth) * 0.5f;
    }
    // A copy would restore the outer scale when it died, while the first column was still drawing.
    Column(const Column&) = delete;

    ~Column() {
        // The last button drawn may have left the GUI disabled, which would carry over to whatever
        // is drawn next.
        _gui.scale = _outerScale;
        _gui.enabled = true;
    }

    void Status(float y, const std::string& text) const {
        _gui.LabelAt({_x, y, ColumnWidth, 40}, text, StatusStyle);
    }

    bool Button(float y, const std::string& caption, bool isEnabled = true) const {
        _gui.enabled = isEnabled;
        return _gui.ButtonAt({_x, y, ColumnWidth, ButtonHeight}, caption, ButtonStyle);
    }

    // Callers use the manager without a further check after a press, so they rely on a disabled
    // button not reporting one.
    bool ShowButton(float y, const std::string& kind, bool isReady) const {
        return Button(y, isReady ? "Show " + kind : kind + " (not ready)", isReady);
    }

    /// A heading over two rows of three; gives the position that was pressed.
    std::optional<CrossPromoAdPosition> Positions(float y, const std::string& heading, bool isEnabled) const {
        // The order must follow the values of CrossPromoAdPosition, because a press is turned into
        // row * 3 + place: "BotC" is 1 * 3 + 1 = 4.
        constexpr const char* Captions[2][3] = {{"TopL", "TopC", "TopR"}, {"BotL", "BotC", "BotR"}};
        constexpr float Width = (ColumnWidth - 2 * Gap) / 3;

        _gui.enabled = isEnabled;
        EditorLabel(_gui, _x, y, ColumnWidth, heading, ButtonStyle);
        std::optional<CrossPromoAdPosition> pressed;
        // A press does not end the loops, so the remaining buttons are still drawn in that pass.
        // From a `y` of 400 the rows cover 420 to 500 and 502 to 582, just above the next button
        // at 584.
        for (int row = 0; row < 2; ++row) {
            for (int place = 0; place < 3; ++place) {
                const GuiRect rect{_x + (Width + Gap) * place, y + 20 + RowPitch * row, Width, ButtonHeight};
                if (_gui.ButtonAt(rect, Captions[row][place], ButtonStyle))
                    pressed = CrossPromoAdPosition(row * 3 + place);
            }
        }
        return pressed;
    }

private:
    Gui& _gui;
    float _outerScale;
    float _x;
};

void CrossPromoTestButtons::OnGui(Gui& gui) {
    if (_adShowing) return;
    CrossPromoManager* manager = CrossPromoManager::Instance(GetApp());
    const Column column(gui, GetApp().screenSize);
    column.Status(50, _status);
    DrawFullScreenButtons(column, manager);
    DrawPlacementButtons(column, manager);
    DrawRefreshButton(column, manager);
}

void CrossPromoTestButtons::DrawFullScreenButtons(const Column& column, CrossPromoManager* manager) {
    // BeginShow is an argument, so it has set the status and the flag before the manager starts
    // the show. The rest of this pass is still drawn; the panel disappears with the next one.
    if (column.ShowButton(100, "Interstitial", manager && manager->IsInterstitialReady()))
        manager->ShowInterstitial(BeginShow("Interstitial"));

    if (column.ShowButton(200, "Rewarded", manager && manager->IsRewardedReady())) {
        const auto onReward = [this] {
            _status = "REWARD GRANTED!";
            Log::Info("[CrossPromo Test] Reward granted!");
        };
        // Both callbacks write the same status, so the reward message lasts until the result of
        // the show replaces it.
        manager->ShowRewarded(WhileAlive(*this, onReward), BeginShow("Rewarded"));
    }

    if (column.ShowButton(300, "App Open", manager && manager->IsAppOpenReady()))
        manager->ShowAppOpen(BeginShow("App open"));
}

void CrossPromoTestButtons::DrawPlacementButtons(const Column& column, CrossPromoManager* manager) {
    if (const auto position =
            column.Positions(400, "Banner Positions:", manager && manager->IsBannerReady())) {
        manager->ShowBanner(*position);
        _status = "Banner: " + NameOf(*position);
    }
    // This button stays enabled without a manager, hence the check inside. The status changes
    // either way.
    if (column.Button(584, "Hide All Banners")) {
        if (manager) manager->HideBanner();
        _status = "All banners hidden";
    }

    if (const auto position = column.Positions(684, "MREC Positions:", manager && manager->IsMrecReady())) {
        manager->ShowMrec(*position);
        _status = "MREC: " + NameOf(*position);
    }
    if (column.Button(868, "Hide All MRECs")) {
        if (manager) manager->HideMrec();
        _status = "All MRECs hidden";
    }
}

void CrossPromoTestButtons::DrawRefreshButton(const Column& column, CrossPromoManager* manager) {
    if (!column.Button(968, "Force Refresh Config", manager != nullptr)) return;
    // Set before the call, so that a callback run inside it is not overwritten by this text.
    _status = "Refreshing...";
    manager->ForceRefreshConfig(WhileAlive(
        *this, [this](bool isSuccess) { _status = isSuccess ? "Config refreshed!" : "Refresh failed"; }));
}

// For "App open" the status reads "Showing app open..." and later "App open result: " with the
// name of the result. The kind is captured by value because the completion outlives this call.
ResultAction CrossPromoTestButtons::BeginShow(const std::string& kind) {
    _status = fmt::format("Showing {}...", ToLower(kind));
    _adShowing = true;
    return WhileAlive(*this, [this, kind](AdResult result) {
        _adShowing = false;
        _status = fmt::format("{} result: {}", kind, NameOf(result));
    });
}

} // namespace Vantor::CrossPromo
