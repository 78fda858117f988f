/*
 * Builds a test dialog for vibrations and canvas modes, and a button that adds balls. A small grid
 * places the dialog's buttons in the order they are added, so moving a call moves its button. The
 * canvas modes act on a sample object outside the dialog, which is therefore shown and hidden
 * alongside it by the opening and closing buttons.
 */
#include "engine/render/camera.h"
#include "game/effects/canvas_changer.h"
#include "game/feedback/haptic_manager.h"
#include "game/feedback/settings_manager.h"
#include "scenes/screens/screen_kit.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

constexpr int SampleOrder = 1;
// Feeds both the caption and the action of the ball button, so the two agree.
constexpr int BallsForTest = 5;

/// Lays buttons out three to a row, from the top of a dialog down.
class Grid {
public:
    explicit Grid(const Widget& dialog) : _dialog(dialog) {}

    void Heading(std::string words) {
        // Rounds up to the start of a row, so a heading does not share one with buttons: cell 11
        // becomes 12, while 12 stays 12.
        _cell = (_cell + Columns - 1) / Columns * Columns;
        _dialog.Paragraph("Heading", std::move(words), 44, At(Anchor::Top, {0, RowY() - 14}, {800, 70}));
        // The heading uses up a whole row.
        _cell += Columns;
    }

    void Add(std::string operation, std::string caption, Widget::Action action) {
        // Columns 0, 1 and 2 land at -290, 0 and 290; buttons 276 wide leave gaps of 14.
        const auto x = static_cast<float>(_cell % Columns - 1) * 290;
        _dialog.TextButton(std::move(operation), std::move(caption), Tone::Calm,
                           At(Anchor::Top, {x, RowY()}, {276, 104}), std::move(action));
        ++_cell;
    }

private:
    static constexpr int Columns = 3;

    // Integer division gives the row: cells 0 to 2 are at -130, cells 3 to 5 at -246.
    float RowY() const {
        const int row = _cell / Columns;
        return -130 - static_cast<float>(row) * 116;
    }

    Widget _dialog;
    // The next free cell, with each heading counted as three.
    int _cell = 0;
};

/// The vibrations that play itself never asks for. No button clicks, as its vibration would crowd them out.
void AddVibrations(Grid& grid, App& app) {
    constexpr std::int64_t milliseconds = 120;
    // Taken once, while the dialog is built, so the haptic manager must already be registered; the
    // settings manager is looked up at each press instead.
    const Handle<HapticManager> haptics = HapticManager::Instance(app);
    // It registers only when the scene is complete.
    const auto settings = [&app] { return SettingsManager::Instance(app); };
    grid.Heading("Vibrations");
    grid.Add("DoubleTick", "Double tick", [haptics] { haptics->DoubleTick(); });
    grid.Add("Punch", "Punch", [haptics] { haptics->Punch(); });
    grid.Add("TrailPulse", "Trail", [haptics] { haptics->TrailPulse(20); });
    grid.Add("Vibrate:Plain", "Plain", [haptics] { haptics->Vibrate(); });
    grid.Add("Vibrate:OneShot", "One shot", [haptics] { haptics->Vibrate(milliseconds); });
    grid.Add("LevelCompleteVibration", "Win", [settings] { settings()->LevelCompleteVibration(); });
    grid.Add("Vibrate:RawPlain", "Raw plain", [settings] { settings()->Vibrate(); });
    grid.Add("Vibrate:RawOneShot", "Raw shot", [settings] { settings()->Vibrate(milliseconds); });
}

/// A picture on a canvas of its own, so that switching its mode cannot take the buttons away.
void AddCanvasModes(Grid& grid, Object& sample) {
    auto& changer = sample.Add<CanvasChanger>();
    changer.myCanvas = sample.Add<Canvas>(SampleOrder);
    // Spans -500 to -780, below a dialog 900 high whose lower edge is at -450.
    Widget(sample).Icon("Logo", "logo", At({0, -640}, {600, 280}));

    // World mode moves, turns and shrinks the sample. The other two modes undo that first, or the
    // picture would keep a scale of 0.005.
    const auto flatten = [&sample] {
        sample.localPosition = Vec3(0);
        sample.localRotation = EulerRotation(Vec3(0));
        sample.localScale = Vec3(1);
    };
    grid.Heading("Canvas modes");
    grid.Add("SetOverlay", "Overlay", [&changer, flatten] {
        flatten();
        changer.SetOverlay();
    });
    grid.Add("SetCameraMode", "Camera", [&changer, flatten] {
        flatten();
        // Fetched at the press, so it is the camera in use then, not the one at build time.
        changer.uiCamera = Camera::Current(changer.GetApp());
        changer.SetCameraMode();
    });
    grid.Add("SetWorldSpace", "World", [&changer, &sample] {
        const Object& eye = Camera::Current(changer.GetApp())->GetObject();
        // Ten units ahead of the camera and turned 40 degrees from facing it, so the depth shows.
        // At 0.005 the logo, 600 wide, spans 3 world units.
        sample.localPosition = eye.Position() + eye.Forward() * 10.0f;
        sample.localRotation = eye.Rotation() * EulerRotation({0, 40, 0});
        sample.localScale = Vec3(0.005f);
        changer.SetWorldSpace();
    });
}

} // namespace

// Adds buttons to the menu and to the ball purchase panel, so both fields must be set before this
// runs.
void BuildTestTools(const ScreenKit& kit) {
    GameManager& game = kit.game;
    const Dialog panel(kit.column, "FeedbackTestPanel", "Feedback", {960, 900});
    Object& sample = game.GetApp().scene.Create("SampleCanvas");
    sample.Hide();

    Grid grid(panel);
    AddVibrations(grid, game.GetApp());
    AddCanvasModes(grid, sample);
    panel.CloseButton([&sample] { sample.Hide(); });

    Widget(*game.menuPanel)
        .IconButton("Open:FeedbackTestPanel", "vibration_on", Tone::Quiet,
                    At(Anchor::Right, {-62, -250}, {100, 100}), [&root = panel.Root(), &sample] {
                        root.Show();
                        sample.Show();
                    });
    // The price is read once, here: with a price of 50 the caption stays "Test: +5 for 50" even if
    // the price changes later.
    Widget(*game.purchaseBallPanel)
        .TextButton("AddBalls", fmt::format("Test: +{} for {}", BallsForTest, game.ballPrice), Tone::Quiet,
                    At({0, -720}, {460, 96}), [&game] { game.AddBalls(BallsForTest); });
}

} // namespace Vantor
