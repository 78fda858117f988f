#pragma once

#include "core/time.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    std::string data; ///< Not shown; handed back when the notification is tapped.
};

enum class NotificationPermission { Granted, Denied };

constexpr std::string_view NameOf(NotificationPermission permission) {
    return permission == NotificationPermission::Granted ? "Granted" : "Denied";
}

/// A question put to the player, who may never answer it.
struct PermissionRequest {
    std::optional<NotificationPermission> answer;
};

/// The platform's local notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// Comes before any booking.
    virtual void Initialize(const NotificationChannel& channel) = 0;

    /// Books one showing, in place of any booking with the same identifier. It takes an instant, since a
    /// local time is ambiguous in the hour that the clocks repeat.
    virtual void Schedule(const Notification& notification, UtcTime fireTime) = 0;
    virtual void CancelAllScheduled() = 0;

    /// Null when the platform cannot ask.
    virtual std::shared_ptr<const PermissionRequest> RequestPermission() = 0;

    /// The notification whose tap opened the app.
    virtual std::optional<Notification> LastTapped() const = 0;
};

} // namespace Vantor
