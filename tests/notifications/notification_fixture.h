#pragma once

#include "core/files.h"
#include "measurement/qv_core.h"
#include "notifications/notification_handler.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

#include <map>

namespace Vantor {

/// The local service's bookings, by identifier.
inline std::map<int, Json> ReadBookings(const std::filesystem::path& dataDir) {
    const Json list = Json::Parse(ReadFile(dataDir / "services/notifications.json").value_or("[]")).value();
    std::map<int, Json> bookings;
    for (const Json& booking : list.Items()) bookings[booking["id"].AsInt().value()] = booking;
    return bookings;
}

/// The scheduler with no game manager beside it, as in the loading scene.
class NotificationFixture : public testing::Test {
protected:
    /// A new process at that time, run through the scheduler's start.
    void Launch(const char* now, std::optional<std::string> tapped = {}) {
        app.options.app.simulatedStart = ParseDateTime(now).value();
        app.options.tappedNotification = std::move(tapped);
        app.Restart();
        QV::QV_Core::LoggingEnabled(*app) = false;
        Handler();
        app.Frames(3);
    }

    void ComeBackAfter(std::chrono::seconds absence) {
        app->SetPaused(true);
        app->clock.MoveWallClock(absence);
        app->SetPaused(false);
        app.Frames();
    }

    NotificationHandler& Handler() { return NotificationHandler::Instance(*app); }
    std::map<int, Json> Bookings() const { return ReadBookings(app.folder.Path()); }

    TestApp app;
};

} // namespace Vantor
