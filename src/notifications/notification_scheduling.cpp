/*
 * Books the local reminders: heart refills worked out from the running game, and win-back messages
 * counted in days from the last visit. RescheduleAll cancels what is booked and builds both sets
 * anew. Each booking goes through Schedule, which writes the payload that the reward claim later
 * parses. Bookings with a reward also enter the ledger, which is what lets a reward be claimed
 * without a tap.
 */
#include "core/numbers.h"
#include "game/flow/game_manager.h"
#include "notifications/notification_handler.h"
#include "services/notification_service.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

constexpr int LastDailyDay = 14;
constexpr int LastWinBackDay = 90;

} // namespace

void NotificationHandler::RescheduleAll() {
    // Leaves before the cancel below, so a test notification that is already booked survives.
    if (TestModeEnabled(GetApp())) {
        Log("TEST MODE - normal scheduling suppressed. Use the test panel.");
        return;
    }
    InitCenter();
    Center().CancelAllScheduled();

    const Prefs::Batch batch(GetApp().prefs); // each reward slot rewrites the ledger
    int booked = ScheduleHeartNotifications();
    booked += ScheduleWinBacks();
    Log(fmt::format("Rescheduled {} notification(s).", booked));
}

bool NotificationHandler::Schedule(int id, std::string title, std::string body, UtcTime fireUtc,
                                   std::string_view type, std::string_view reward) {
    // An instant that is not strictly ahead is refused before the center or the ledger is touched,
    // so the count of bookings stays true.
    if (fireUtc <= GetApp().clock.UtcNow() || fireUtc > LastInstant) return false;

    // A reward of "coins:150" ends up as "type=...|fire=...|coins:150". The fire part identifies
    // the notification when it is claimed and gives its age.
    std::string data = fmt::format("type={}|fire={}", type, TickCount(fireUtc));
    if (!reward.empty()) data += fmt::format("|{}", reward);
    Center().Schedule({id, std::move(title), std::move(body), data}, fireUtc);
    if (!reward.empty()) AddToRewardLedger(fireUtc, std::move(data));
    return true;
}

int NotificationHandler::ScheduleHeartNotifications() {
    App& app = GetApp();
    const GameManager* game = GameManager::Instance(app);
    // Full or unlimited hearts leave no refill to announce.
    if (!game || game->totalHeart >= game->maxHearts || game->IsUnlimitedHeartsActive()) return 0;
    const auto anchor = TryGetHeartAnchorUtc(app);
    if (!anchor) return 0;

    const double period = GameManager::HEART_REFILL_MINUTES(app) * 60.0;
    const auto book = [&](int id, const Pool& texts, const char* type, double hearts) {
        // Refills are counted from the anchor, not from now. With a period of 30 minutes, three
        // missing hearts are back 5400 seconds after the anchor.
        const UtcTime refilled = *anchor + FromSeconds(period * hearts);
        const Pair text = PickRandom(app, texts);
        return Schedule(id, text.title, text.body, refilled, type) ? 1 : 0;
    };
    const double missing = static_cast<double>(game->maxHearts) - game->totalHeart;
    int booked = book(ID_HEART_FIRST, HeartFirstTitles, HeartFirstType, 1);
    // With one heart missing, the first refill is also the last, so a second message would fire at
    // the same instant.
    if (missing >= 2) booked += book(ID_HEART_FULL, HeartFullTitles, HeartFullType, missing);
    return booked;
}

std::optional<UtcTime> NotificationHandler::TryGetHeartAnchorUtc(App& app) {
    const std::string text = app.prefs.GetString(GameManager::HEART_TIME_KEY);
    // The stored text is tried as a tick count first, and only then as a date read with the
    // clock's zone.
    if (const auto ticks = ParseInteger(text)) return FromTickCount(*ticks);
    return ParseDateTime(text, app.clock.zone);
}

int NotificationHandler::ScheduleWinBacks() {
    using std::chrono::days;
    const Clock& clock = GetApp().clock;
    // Days are local calendar days, not spans of 24 hours: after a visit at 23:50, day 1 begins
    // ten minutes later.
    const auto lastVisit = std::chrono::floor<days>(clock.zone.ToLocal(GetLastPlayedUtc()));
    const auto limit = std::chrono::floor<days>(clock.LocalNow()) + days(rollingWindowDays);

    int booked = 0;
    for (int day = 1; day <= LastWinBackDay; ++day) {
        if (!IsWinBackDay(day)) continue;
        const auto date = lastVisit + days(day);
        // Dates only grow with `day`, so nothing after this one can fit the window either.
        if (date > limit) break;
        // The morning slot carries no reward and stops after day 14; the evening slot always
        // carries one.
        if (day <= LastDailyDay) booked += TryScheduleWinBack(date, morningHour, day, false);
        booked += TryScheduleWinBack(date, eveningHour, day, true);
    }
    return booked;
}

int NotificationHandler::TryScheduleWinBack(std::chrono::local_days dayLocal, int hour, int day,
                                            bool withReward) {
    const Clock& clock = GetApp().clock;
    const LocalTime slot = dayLocal + FromSeconds(hour * 3600.0);
    if (slot <= clock.LocalNow()) return 0;

    const std::string reward = withReward ? RewardForDay(day) : "";
    const Pair text = BuildWinBackText(day, withReward, reward);
    // Plain slots get even offsets and reward slots odd ones, so day 3 uses 6 and 7 and no two
    // slots share an id.
    const int id = ID_WINBACK_BASE + 2 * day + (withReward ? 1 : 0);
    return Schedule(id, text.title, text.body, clock.zone.ToUtc(slot), WinBackType(withReward), reward) ? 1
                                                                                                        : 0;
}

bool NotificationHandler::IsWinBackDay(int day) {
    if (day < 1 || day > LastWinBackDay) return false;
    if (day <= LastDailyDay) return true;
    // Days 16 to 30 count when even, later ones when divisible by three: 33, 36 and so on up to
    // 90.
    return day % (day <= 30 ? 2 : 3) == 0;
}

std::string NotificationHandler::RewardForDay(int day) {
    // The upper bounds are exclusive: day 2 still gives 150 coins, day 3 gives 300. Parts are
    // joined by "|" because the text is appended as it stands to the payload.
    if (day < 3) return "coins:150";
    if (day < 6) return "coins:300";
    if (day < 10) return "hearts:15";
    if (day < 15) return "coins:300|hearts:15";
    if (day < 31) return "coins:500|hearts:20";
    return "coins:750|hearts:30";
}

} // namespace Vantor
