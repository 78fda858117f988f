#pragma once

#include "engine/app.h"
#include "services/notification_service.h"

namespace Vantor {

/// What a phone's system would draw over the game for its notifications. Neither view is modal.
class NotificationViews {
public:
    explicit NotificationViews(App& app) : _app(app) {}

    /// Slides in from the top in place of any earlier banner, and leaves by itself.
    void ShowBanner(const Notification& notification);

    /// A card that stays until one of its two buttons is tapped.
    void AskPermission(const NotificationChannel& channel,
                       const std::function<void(NotificationPermission)>& onAnswer);

private:
    App& _app;
    Handle<Object> _banner;
};

} // namespace Vantor
