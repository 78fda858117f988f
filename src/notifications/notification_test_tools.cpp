/*
 * Provides the handler's test functions: a catalog of sample entries, the booking of one entry
 * after a short delay, and two ways to clear up. ScheduleTest uses the same text pools, reward
 * table and Schedule method as normal reminders, so a test reward is claimed by the normal code.
 * CancelAllScheduled clears what is booked, ResetTestState what is stored.
 */
#include "game/flow/game_manager.h"
#include "notifications/notification_handler.h"
#include "services/notification_service.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

/// Leaves the tester time to close the app.
constexpr int ShortestTestDelay = 5;

} // namespace

std::vector<NotificationHandler::TestEntry> NotificationHandler::GetTestCatalog() {
    // Win-back rows share this kind even when they carry a reward, because ScheduleTest derives
    // the final type from the reward flag. Each day is a sample from the range in its label: day 4
    // makes RewardForDay return "coins:300". Heart rows hold 0, which is not read.
    const char* winBack = WinBackType(false);
    return {
        {"Heart - 1st life back", HeartFirstType, 0, false},
        {"Heart - all lives full", HeartFullType, 0, false},
        {"Pull - early (day 1-14)", winBack, 3, false},
        {"Pull - mid (day 16-30)", winBack, 20, false},
        {"Pull - late (day 33-90)", winBack, 40, false},
        {"Reward - 150 coins (d1-2)", winBack, 1, true},
        {"Reward - 300 coins (d3-5)", winBack, 4, true},
        {"Reward - unlimited 15m (d6-9)", winBack, 7, true},
        {"Reward - 300c + 15m (d10-14)", winBack, 12, true},
        {"Reward - 500c + 20m (d16-30)", winBack, 20, true},
        {"Reward - 750c + 30m (d33-90)", winBack, 40, true},
    };
}

bool NotificationHandler::ScheduleTest(const TestEntry& entry, int delaySeconds) {
    InitCenter();
    App& app = GetApp();
    // Shorter delays are raised to the minimum: 2 books at 5 seconds, 30 stays 30.
    const UtcTime fire = app.clock.UtcNow() + std::chrono::seconds(std::max(ShortestTestDelay, delaySeconds));

    std::string type = entry.Kind;
    std::string reward;
    Pair text;
    if (type == HeartFirstType) {
        text = PickRandom(app, HeartFirstTitles);
    } else if (type == HeartFullType) {
        text = PickRandom(app, HeartFullTitles);
    } else {
        type = WinBackType(entry.WithReward);
        if (entry.WithReward) reward = RewardForDay(entry.Day);
        text = BuildWinBackText(entry.Day, entry.WithReward, reward);
    }

    // With a reward the booking also enters the ledger, so a test can be claimed without a tap.
    const bool isBooked = Schedule(ID_TEST, text.title, text.body, fire, type, reward);
    Log(isBooked ? fmt::format("TEST scheduled in {}s: [{}] {}", delaySeconds, text.title, text.body)
                 : "TEST schedule FAILED for " + entry.Label);
    return isBooked;
}

void NotificationHandler::CancelAllScheduled() {
    InitCenter();
    Center().CancelAllScheduled();
    Log("All scheduled notifications cancelled.");
}

void NotificationHandler::ResetTestState() {
    Prefs& prefs = GetApp().prefs;
    // Without the day cap and the claimed-fire mark, the next claim is not refused on their
    // account. The ledger and the pending text go too, so no earlier test reward is paid instead.
    // Bookings stay, and a tap on one still brings its payload.
    for (const char* key : {KEY_LAST_REWARD_DAY, KEY_PENDING_REWARD, KEY_PERM_ASKED, KEY_CLAIMED_FIRE,
                            KEY_REWARD_LEDGER, GameManager::UNLIMITED_HEARTS_KEY})
        prefs.Delete(key);
    prefs.Save();
    Log("Test state reset (day cap, pending reward, permission, claimed-fire guard, ledger, unlimited "
        "window).");
}

} // namespace Vantor
