/*
 * Builds and drives a panel from which a tester books single notifications. On the first frame it
 * either hides its whole object, when test mode is off, or wires the fixed buttons and fills the
 * delay row and the entry list. A delay button changes `_selectedDelay`, and an entry button books
 * through NotificationHandler::ScheduleTest with the value that stands at the moment of the click.
 * Results go to SetStatus.
 */
#include "notifications/notification_test_panel.h"

#include "core/log.h"
#include "engine/ui/rect.h"

namespace Vantor {
namespace {

constexpr Color SelectedColor{0.2f, 0.8f, 0.3f, 1};
constexpr Color UnselectedColor{0.25f, 0.25f, 0.32f, 1};
constexpr Vec2 Gap{12, 12};

/// Builds a button in one cell of a grid that fills the container. Cell (0, 0) is the top left.
Button& SpawnButton(const Template& what, Object& container, std::string name, Vec2 cell, Vec2 grid) {
    Object& object = container.GetApp().scene.Spawn(what, container);
    object.name = std::move(name);
    // Rows are counted from the top but anchors from the bottom, so y is flipped. In a grid of 1
    // by 4, cell (0, 0) gets the corners (0, 0.75) and (1, 1).
    const Vec2 corner = Vec2(cell.x, grid.y - 1 - cell.y) / grid;
    // The negative size makes the button smaller than its cell by the gap, which keeps neighbours
    // apart.
    Handle<Rect>(object.Get<Rect>())
        ->Place({.anchorMin = corner, .anchorMax = corner + 1.0f / grid, .size = -Gap});
    return *Handle<Button>(object.Get<Button>());
}

} // namespace

void NotificationTestPanel::OnCreate() {
    // Only an instance that Register accepts is kept when the scene changes.
    if (Register()) GetObject().KeepAcrossScenes();
}

void NotificationTestPanel::OnFirstFrame() {
    const bool isTesting = NotificationHandler::TestModeEnabled(GetApp());
    // The panel starts closed even in test mode; just the button that opens it is shown.
    if (panelRoot) panelRoot->Hide();
    if (openButtonRoot) openButtonRoot->SetShown(isTesting);
    if (!isTesting) {
        // Off for the rest of the process: no callbacks, and nothing of it shows.
        GetObject().Hide();
        return;
    }

    WireButtons();
    BuildDelayButtons();
    BuildList();
    SetStatus("Pick a notification, then CLOSE the app.");
}

void NotificationTestPanel::WireButtons() {
    const auto wire = [this](const Handle<Button>& button, std::function<void()> action) {
        // A button that is not assigned is skipped, and the others are still wired.
        if (button) button->onClick.Listen(*this, std::move(action));
    };
    wire(openButton, [this] { panelRoot->Show(); });
    wire(closeButton, [this] { panelRoot->Hide(); });
    wire(cancelAllButton, [this] {
        NotificationHandler::Instance(GetApp()).CancelAllScheduled();
        SetStatus("All pending notifications cancelled.");
    });
    wire(resetStateButton, [this] {
        NotificationHandler::Instance(GetApp()).ResetTestState();
        SetStatus("Reward-per-day cap cleared - rewards claimable again.");
    });
}

void NotificationTestPanel::BuildDelayButtons() {
    if (!delayButtonContainer || !delayButtonTemplate) return;
    // The member is emptied before the old buttons go, so a rebuild starts at column 0: the loop
    // below takes each column from the current size of `_delayButtons`.
    for (const auto& button : std::exchange(_delayButtons, {}))
        if (button) button->GetObject().DestroyNow();

    for (const int delay : DelayOptions) {
        Button& button =
            SpawnButton(delayButtonTemplate, *delayButtonContainer, fmt::format("Delay_{}", delay),
                        {_delayButtons.size(), 0}, {DelayOptions.size(), 1});
        SetLabel(button, fmt::format("{}s", delay));
        // `delay` is captured by value because the callback outlives the loop.
        button.onClick.Listen(*this, [this, delay] {
            _selectedDelay = delay;
            RefreshDelayHighlight();
            SetStatus(fmt::format("Delay set to {}s.", delay));
        });
        _delayButtons.emplace_back(button);
    }
    RefreshDelayHighlight();
}

void NotificationTestPanel::RefreshDelayHighlight() {
    // Relies on `_delayButtons` having the order of DelayOptions, since both are read with the
    // same index. At the default of 15 the second button is highlighted.
    for (std::size_t i = 0; i < _delayButtons.size(); ++i) {
        Image* image = _delayButtons[i] ? _delayButtons[i]->GetObject().Get<Image>() : nullptr;
        if (image) image->color = DelayOptions[i] == _selectedDelay ? SelectedColor : UnselectedColor;
    }
}

void NotificationTestPanel::BuildList() {
    if (!listContent || !entryTemplate) {
        SetStatus("Panel not wired: assign List Content and Entry Template.");
        return;
    }
    for (const auto& object : std::exchange(_spawned, {}))
        if (object) object->DestroyNow();

    // The size of the catalog sets the row height, so its 11 entries each get an eleventh of the
    // container.
    const auto catalog = NotificationHandler::GetTestCatalog();
    for (const auto& entry : catalog) {
        Button& button = SpawnButton(entryTemplate, *listContent, "Btn_" + entry.Label, {0, _spawned.size()},
                                     {1, catalog.size()});
        SetLabel(button, entry.Label);
        // The entry is copied into the callback, as the catalog is a local that is gone by the
        // time of a click.
        button.onClick.Listen(*this, [this, entry] { Book(entry); });
        _spawned.emplace_back(button.GetObject());
    }
}

void NotificationTestPanel::Book(const NotificationHandler::TestEntry& entry) {
    // Each delay on offer lies above the shortest one ScheduleTest allows, so the seconds shown
    // are the seconds booked.
    if (NotificationHandler::Instance(GetApp()).ScheduleTest(entry, _selectedDelay))
        SetStatus(
            fmt::format("SCHEDULED: {}\nFires in {}s - CLOSE THE APP NOW.", entry.Label, _selectedDelay));
    else
        SetStatus("FAILED to schedule: " + entry.Label);
}

void NotificationTestPanel::SetStatus(const std::string& message) {
    // The text field is optional; the message reaches the log either way.
    if (statusText) statusText->text = message;
    Log::Info("[NotifTestPanel] {}", message);
}

void NotificationTestPanel::SetLabel(Button& button, std::string text) {
    // Hidden children are included because OnFirstFrame hides the panel before the buttons are
    // built.
    const auto labels = button.GetObject().GetInChildren<Text>(Object::Hidden::Include);
    if (!labels.empty()) labels.front()->text = std::move(text);
}

} // namespace Vantor
