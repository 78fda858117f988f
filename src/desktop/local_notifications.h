#pragma once

#include "desktop/notification_views.h"
#include "engine/app.h"
#include "services/notification_service.h"

namespace Vantor {

/// Keeps bookings in `services/notifications.json`, and slides one in as a banner when it falls due.
/// Notifications are delivered until the player refuses them.
class LocalNotifications final : public NotificationService, public Tracked {
public:
    /// `tappedId` names a delivered notification, to start as if it had been tapped.
    LocalNotifications(App& app, const std::optional<std::string>& tappedId);

    void Initialize(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification, UtcTime fireTime) override;
    void CancelAllScheduled() override;
    std::shared_ptr<const PermissionRequest> RequestPermission() override;
    std::optional<Notification> LastTapped() const override { return _tapped; }

    struct Booking {
        Notification notification;
        UtcTime fireTime;
    };

private:
    void DeliverDue();
    void Tap(const std::string& id);
    void Poll();
    void SaveBookings() const;
    void SaveTray() const;

    App& _app;
    NotificationViews _views;
    std::vector<Booking> _bookings;
    std::vector<Booking> _delivered; // the latest of each identifier
    std::optional<Notification> _tapped;
    std::optional<Notification> _unannounced;
    std::shared_ptr<PermissionRequest> _request;
    std::optional<NotificationChannel> _channel;
    bool _isDenied = false;
};

} // namespace Vantor
