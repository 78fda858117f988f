#pragma once

#include "engine/scene/single.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "notifications/notification_handler.h"

#include <array>

namespace Vantor {

/// Lets a tester book any kind of reminder a few seconds ahead. Outside test mode it shows nothing.
class NotificationTestPanel final : public Single<NotificationTestPanel> {
public:
    static constexpr std::array DelayOptions{10, 15, 30, 60};

    Handle<Object> panelRoot;
    Handle<Object> openButtonRoot;
    Handle<Button> openButton, closeButton, cancelAllButton, resetStateButton;
    Handle<Text> statusText;

    /// Each template builds a `Button`. Its copies share their container equally: the entries from top
    /// to bottom, the delays from left to right.
    Handle<Object> listContent;
    Template entryTemplate;
    Handle<Object> delayButtonContainer;
    Template delayButtonTemplate;

    /// In seconds.
    int SelectedDelay() const { return _selectedDelay; }

    void WireButtons();
    void BuildDelayButtons();
    void BuildList();
    void RefreshDelayHighlight();
    void SetStatus(const std::string& message);
    static void SetLabel(Button& button, std::string text);

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Book(const NotificationHandler::TestEntry& entry);

    std::vector<Handle<Object>> _spawned;
    std::vector<Handle<Button>> _delayButtons;
    int _selectedDelay = 15;
};

} // namespace Vantor
