/*
 * Ties reminders and rewards to the app's life cycle and keeps the time of the last visit in the
 * preferences. Start and resume lead to BeginVisit, which claims, records the visit and books
 * again, while pause and quit only book again. The notification center is set up before its first
 * use here, both at start and when permission is asked.
 */
#include "notifications/notification_handler.h"

#include "core/log.h"
#include "measurement/qv_analytics.h"
#include "measurement/qv_core.h"
#include "services/notification_service.h"

namespace Vantor {

NotificationHandler& NotificationHandler::Instance(App& app) {
    return FindOrCreate(app, "NotificationHandler");
}

bool NotificationHandler::TestModeEnabled(App& app) {
    return QV::QV_Core::LoggingEnabled(app);
}

void NotificationHandler::OnCreate() {
    if (Register()) GetObject().KeepAcrossScenes();
}

void NotificationHandler::OnFirstFrame() {
    Start(StartRoutine());
}

void NotificationHandler::OnPause(bool isPaused) {
    if (isPaused)
        RescheduleAll();
    else
        BeginVisit();
}

void NotificationHandler::OnQuit() {
    RescheduleAll();
}

Routine NotificationHandler::StartRoutine() {
    InitCenter();
    co_await NextFrame();
    // Comes before BeginVisit, whose claim prefers a tapped reward.
    CheckLaunchedFromNotification();
    BeginVisit();
}

void NotificationHandler::BeginVisit() {
    // The claim comes first, because it reports the days since the visit before this one.
    ClaimPendingRewardIfAny();
    // Recorded before booking, because the win-back days count from this time.
    MarkPlayedNow();
    RescheduleAll();
}

void NotificationHandler::InitCenter() {
    // Both the start routine and the permission request come through here, in either order, and
    // only the first sets up the channel.
    if (_initialized) return;
    Center().Initialize({CHANNEL_ID, "Vantor", "Lives, rewards and reminders"});
    _initialized = true;
}

void NotificationHandler::RequestPermissionOnce() {
    Prefs& prefs = GetApp().prefs;
    if (prefs.GetInt(KEY_PERM_ASKED) == 1) return;
    // Saved before the question is put, so a restart in the middle counts as asked.
    prefs.SetInt(KEY_PERM_ASKED, 1);
    prefs.Save();
    Start(RequestPermissionRoutine());
}

Routine NotificationHandler::RequestPermissionRoutine() {
    InitCenter();
    std::string status = "Unknown";
    // Without a request there is nothing to wait for, and the status is reported as "Unknown".
    if (const auto request = Center().RequestPermission()) {
        co_await Until([&request] { return request->answer.has_value(); });
        status = NameOf(*request->answer);
    }
    Log("Permission result: " + status);
    TrackEvent(GetApp(), "notification_permission", Json::Map{{"status", status}});
    RescheduleAll();
}

void NotificationHandler::MarkPlayedNow() {
    App& app = GetApp();
    app.prefs.SetString(KEY_LAST_PLAYED, TickText(app.clock.UtcNow()));
    app.prefs.Save();
}

UtcTime NotificationHandler::GetLastPlayedUtc() const {
    // A missing or unreadable time counts as now, so a first launch has an absence of zero days.
    return ParseTickText(GetApp().prefs.GetString(KEY_LAST_PLAYED)).value_or(GetApp().clock.UtcNow());
}

int NotificationHandler::DaysSinceLastPlayed() const {
    // Counts full 24-hour spans, not calendar dates: 47 hours give 1. A clock set back by an hour
    // floors to -1, which the limit below raises to 0.
    const auto absence = std::chrono::floor<std::chrono::days>(GetApp().clock.UtcNow() - GetLastPlayedUtc());
    return std::max(0, static_cast<int>(absence.count()));
}

void NotificationHandler::Log(std::string_view message) const {
    if (enableDebugLogging) Vantor::Log::Info("[Notifications] {}", message);
}

void NotificationHandler::TrackEvent(App& app, const std::string& name, const Json& parameters) {
    // Without an analytics instance the event is dropped.
    if (auto* analytics = QV::QV_Analytics::Instance(app)) analytics->TrackEvent(name, parameters);
}

NotificationService& NotificationHandler::Center() const {
    return GetApp().Service<NotificationService>();
}

} // namespace Vantor
