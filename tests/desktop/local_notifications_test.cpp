/*
 * Books notifications, restarts the app and checks the banner, the tapped data and the saved
 * bookings that result. Bookings have to survive the restart through a file in the app's folder,
 * and due times follow the app's clock.
 */
#include "engine/ui/graphics.h"
#include "notifications/notification_fixture.h"
#include "services/notification_service.h"

namespace Vantor {
namespace {

using namespace std::chrono_literals;

std::string BannerTitle(App& app) {
    const Object* title = app.scene.FindNamed("NotificationTitle");
    return title ? title->Get<Text>()->text : "";
}

TEST(LocalNotifications, KeepsTheLatestBookingOfAnIdentifierAndShowsItWhenDue) {
    TestApp app;
    const UtcTime start = app->clock.UtcNow();
    // The second booking replaces the first: nothing shows at 2 seconds, the second title shows at
    // 4, and by then its saved booking is gone.
    app->Service<NotificationService>().Schedule({7, "First", "", ""}, start + 1s);
    app->Service<NotificationService>().Schedule({7, "🎁 Second", "", ""}, start + 3s);

    app.Restart();
    app.Run(2);
    EXPECT_EQ(BannerTitle(*app), "");
    app.Run(2);
    EXPECT_EQ(BannerTitle(*app), "🎁 Second");
    EXPECT_TRUE(ReadBookings(app.folder.Path()).empty());
    app.Run(6);
    EXPECT_EQ(BannerTitle(*app), "");
}

TEST(LocalNotifications, OnlyADeliveredOneCanBeTapped) {
    TestApp app;
    app->Service<NotificationService>().Schedule({7, "", "", "payload"}, app->clock.UtcNow() + 1h);
    // The same tap is tried twice: ignored while the booking is an hour off, accepted once the
    // clock starts two hours later.
    app.options.tappedNotification = "7";
    app.Restart();
    EXPECT_FALSE(app->Service<NotificationService>().LastTapped());

    *app.options.app.simulatedStart += 2h;
    app.Restart();
    EXPECT_EQ(app->Service<NotificationService>().LastTapped().value().data, "payload");
}

TEST(LocalNotifications, StartsAfreshFromADamagedFile) {
    // Cut-off JSON, an object where a list belongs, and a list of malformed entries; none may
    // leave anything beside the new booking.
    for (const char* content :
         {"[{\"id\":", "{}", R"([7,{"id":1e99,"fireUtc":"2027-02-01"},{"id":2,"fireUtc":5}])"}) {
        TestApp app;
        WriteFile(app.folder.Path() / "services/notifications.json", content);
        app.Restart();
        app->Service<NotificationService>().Schedule({7}, app->clock.UtcNow() + 1h);
        EXPECT_THAT(ReadBookings(app.folder.Path()), testing::ElementsAre(testing::Key(7)));
    }
}

} // namespace
} // namespace Vantor
