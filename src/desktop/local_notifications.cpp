/*
 * Books notifications, delivers them when their time comes and keeps both lists in JSON files, so
 * that they survive a restart. DeliverDue moves due bookings to the delivered list and leaves the
 * latest in _unannounced, which Poll then shows as a banner. Tap looks only among the delivered
 * ones, and a denied permission makes due bookings vanish undelivered.
 */
#include "desktop/local_notifications.h"

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/strings.h"

#include <algorithm>

namespace Vantor {
namespace {

using Booking = LocalNotifications::Booking;

constexpr const char* BookingsFile = "services/notifications.json";
constexpr const char* TrayFile = "services/notification_tray.json";

/// Null for a file that is missing or damaged.
Json Load(const std::filesystem::path& path) {
    return Json::Parse(ReadFile(path).value_or("")).value_or(Json());
}

/// A full disk costs the reminders, never the game.
void Store(const std::filesystem::path& path, const Json& content) {
    try {
        WriteFile(path, content.DumpIndented());
    } catch (const std::runtime_error& error) {
        Log::Warning("[LocalNotifications] {}", error.what());
    }
}

// Keeps ids unique: a booking with a known id replaces the old one and moves to the end.
void Put(std::vector<Booking>& list, Booking booking) {
    std::erase_if(list, [&](const Booking& old) { return old.notification.id == booking.notification.id; });
    list.push_back(std::move(booking));
}

std::vector<Booking> FromJson(const Json& list) {
    std::vector<Booking> bookings;
    for (const Json& item : list.Items()) {
        const auto text = [&](const char* key) { return item[key].AsString().value_or(""); };
        const auto id = item["id"].AsInt();
        const auto fireTime = ParseDateTime(text("fireUtc"));
        // An item without a whole-number id or a readable time is skipped, while missing texts
        // become empty. Of two items with the same id the later one wins.
        if (id && fireTime) Put(bookings, {{*id, text("title"), text("text"), text("data")}, *fireTime});
    }
    return bookings;
}

Json ToJson(const std::vector<Booking>& bookings) {
    Json::List list;
    for (const auto& [notification, fireTime] : bookings)
        list.emplace_back(Json::Map{{"id", notification.id},
                                    {"title", notification.title},
                                    {"text", notification.text},
                                    {"data", notification.data},
                                    {"fireUtc", IsoText(fireTime)}});
    return list;
}

} // namespace

LocalNotifications::LocalNotifications(App& app, const std::optional<std::string>& tappedId)
    : _app(app), _views(app), _bookings(FromJson(Load(app.dataDir / BookingsFile))) {
    const Json tray = Load(app.dataDir / TrayFile);
    _delivered = FromJson(tray["delivered"]);
    _isDenied = tray["denied"].AsBool().value_or(false);

    // The tray must be read by now, as delivery adds to it and obeys its denied flag. Tap comes
    // afterwards, because the tapped notification may have fallen due while the game was closed.
    DeliverDue();
    if (tappedId) Tap(*tappedId);
    app.onPoll.Listen(*this, [this] { Poll(); });
}

void LocalNotifications::Initialize(const NotificationChannel& channel) {
    _channel = channel;
}

void LocalNotifications::Schedule(const Notification& notification, UtcTime fireTime) {
    // Without this, a booking that is due but not yet delivered would be lost when the new one has
    // the same id.
    DeliverDue();
    // The file holds whole seconds. Rounding up keeps a reward from arriving before it can be claimed.
    Put(_bookings, {notification, std::chrono::ceil<std::chrono::seconds>(fireTime)});
    SaveBookings();
}

void LocalNotifications::CancelAllScheduled() {
    // No frames run in the background, so what fell due there has not been delivered yet.
    DeliverDue();
    _bookings.clear();
    SaveBookings();
}

std::shared_ptr<const PermissionRequest> LocalNotifications::RequestPermission() {
    // While a question is open, further callers share its request instead of asking the player
    // twice.
    if (_request) return _request;
    _request = std::make_shared<PermissionRequest>();
    const auto answer = [this](NotificationPermission permission) {
        // Clearing _request lets a later call ask again, while earlier callers still hold the
        // answered request.
        std::exchange(_request, nullptr)->answer = permission;
        _isDenied = permission == NotificationPermission::Denied;
        SaveTray();
    };
    _views.AskPermission(_channel.value_or(NotificationChannel{}), WhileAlive(*this, answer));
    return _request;
}

void LocalNotifications::DeliverDue() {
    // The time is read once, so the copying and the erasing below agree. With two readings, a
    // booking falling due in between could be erased without being delivered.
    const auto isDue = [now = _app.clock.UtcNow()](const Booking& booking) {
        return booking.fireTime <= now;
    };
    std::vector<Booking> due;
    std::ranges::copy_if(_bookings, std::back_inserter(due), isDue);
    // Poll comes here again and again, so the files are written only when something was due.
    if (due.empty()) return;

    if (!_isDenied) {
        // After a long absence only the latest is worth a banner.
        _unannounced = std::ranges::max(due, {}, &Booking::fireTime).notification;
        // This moves the bookings away, which is why the latest was copied out first.
        for (Booking& booking : due) Put(_delivered, std::move(booking));
        SaveTray();
    }
    std::erase_if(_bookings, isDue);
    // The bookings are saved after the tray. If the game stops between the two, the booking is
    // delivered again under the same id rather than lost.
    SaveBookings();
}

void LocalNotifications::Tap(const std::string& id) {
    for (const Booking& booking : _delivered) {
        // Text that is not a number equals no id, so it ends in the warning below.
        if (booking.notification.id != ParseInteger(id)) continue;
        _tapped = booking.notification;
        // The player has already come in through a notification, so a waiting banner is dropped,
        // even one for another notification.
        _unannounced.reset();
        return;
    }
    Log::Warning("[LocalNotifications] No notification {} has been delivered, so none was tapped.",
                 Excerpt(id));
}

void LocalNotifications::Poll() {
    DeliverDue();
    // Taking the value out shows each banner once.
    if (const auto notification = std::exchange(_unannounced, std::nullopt)) _views.ShowBanner(*notification);
}

void LocalNotifications::SaveBookings() const {
    Store(_app.dataDir / BookingsFile, ToJson(_bookings));
}

void LocalNotifications::SaveTray() const {
    Store(_app.dataDir / TrayFile, Json::Map{{"denied", _isDenied}, {"delivered", ToJson(_delivered)}});
}

} // namespace Vantor
