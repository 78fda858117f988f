/*
 * Checks what the notification test panel builds at its start. Each case sets test mode, builds
 * the notification objects, may take away the list, and runs two frames before it looks at the
 * result. The panel and its open button depend on test mode, the entries also on the list.
 */
#include "measurement/qv_core.h"
#include "notifications/notification_test_panel.h"
#include "scenes/notification_setup.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(NotificationTestPanel, IsBuiltInTestModeOnlyAndGreetsTheTesterLast) {
    const struct {
        bool isTesting, hasList;
        std::size_t entries;
        const char* status;
    } cases[] = {
        {true, true, 11, "Pick a notification, then CLOSE the app."},
        {true, false, 0, "Pick a notification, then CLOSE the app."},
        {false, true, 0, ""},
    };
    for (const auto& [isTesting, hasList, entries, status] : cases) {
        TestApp app;
        QV::QV_Core::LoggingEnabled(*app) = isTesting;
        app->scene.Build([&] { BuildNotifications(*app, app.options.settings); });
        NotificationTestPanel& panel = *NotificationTestPanel::Instance(*app);
        // Kept before the panel's own handle is cleared, so that the children can still be counted
        // when the list is not wired.
        const Handle<Object> list = panel.listContent;
        if (!hasList) panel.listContent = {};
        app.Frames(2);

        EXPECT_EQ(panel.IsActive(), isTesting);
        EXPECT_EQ(panel.openButtonRoot->IsShown(), isTesting);
        EXPECT_FALSE(panel.panelRoot->IsShown());
        EXPECT_EQ(list->Children().size(), entries);
        EXPECT_EQ(panel.delayButtonContainer->Children().size(), isTesting ? 4u : 0u);
        EXPECT_EQ(panel.statusText->text, status);
        EXPECT_EQ(app.log.Count("Panel not wired: assign List Content and Entry Template."),
                  isTesting && !hasList ? 1 : 0);
    }
}

} // namespace
} // namespace Vantor
