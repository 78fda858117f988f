#pragma once

#include "core/json.h"
#include "engine/scene/event.h"
#include "engine/scene/single.h"

namespace Vantor {

class NotificationService;

/// Books reminders for refilled hearts and for coming back, and pays the reward that an evening reminder
/// carries. Everything is booked afresh at start, pause, resume and quit, so the series always counts from
/// the latest visit.
///
/// A notification's data string is fields joined by "|": "type=winback_reward|fire=<ticks>|coins:150".
class NotificationHandler final : public Single<NotificationHandler> {
public:
    static constexpr const char* KEY_LAST_PLAYED = "Notif_LastPlayedUtc";
    static constexpr const char* KEY_PERM_ASKED = "Notif_PermissionAsked";
    static constexpr const char* KEY_LAST_REWARD_DAY = "Notif_LastRewardDay";
    static constexpr const char* KEY_PENDING_REWARD = "Notif_PendingReward";
    static constexpr const char* KEY_CLAIMED_FIRE = "Notif_ClaimedFireTicks";
    static constexpr const char* KEY_REWARD_LEDGER = "Notif_RewardLedger";
    static constexpr const char* CHANNEL_ID = "vantor_default";
    static constexpr int ID_HEART_FIRST = 9001;
    static constexpr int ID_HEART_FULL = 9002;
    static constexpr int ID_WINBACK_BASE = 10000;
    static constexpr int ID_TEST = 20000;

    /// The values of the "type" field.
    static constexpr const char* HeartFirstType = "heart_first";
    static constexpr const char* HeartFullType = "heart_full";
    static constexpr const char* WinBackType(bool withReward) {
        return withReward ? "winback_reward" : "winback";
    }

    struct Pair {
        std::string title;
        std::string body;
    };
    using Pool = std::vector<Pair>;
    static const Pool HeartFirstTitles;
    static const Pool HeartFullTitles;

    /// The data string of each booked reward by the tick count of its instant, in order of first booking.
    using RewardLedger = std::vector<std::pair<std::int64_t, std::string>>;

    struct TestEntry {
        std::string Label;
        std::string Kind;
        int Day = 0;
        bool WithReward = false;
    };

    int rollingWindowDays = 10; ///< How far ahead the win-back series is booked.
    int morningHour = 11;
    int eveningHour = 20;
    int claimWindowHours = 12;
    int stuckFailThreshold = 3; ///< Failed attempts from which a reward speaks of the level itself.
    bool enableDebugLogging = true;

    /// After every payment: the coins, and the minutes of unlimited lives.
    Event<int, int> OnRewardClaimed;

    /// Made on first use.
    static NotificationHandler& Instance(App& app);

    /// In test mode nothing is booked or cancelled except by the test panel.
    static bool TestModeEnabled(App& app);

    void InitCenter();

    /// Asks at most once per install, even if the question was never answered.
    void RequestPermissionOnce();

    void MarkPlayedNow();
    UtcTime GetLastPlayedUtc() const;
    int DaysSinceLastPlayed() const;
    void Log(std::string_view message) const;
    static void TrackEvent(App& app, const std::string& name, const Json& parameters);

    // Booking. The counts are of notifications booked; an instant that has passed books nothing.
    void RescheduleAll();
    bool Schedule(int id, std::string title, std::string body, UtcTime fireUtc, std::string_view type,
                  std::string_view reward = {});
    int ScheduleHeartNotifications();
    int ScheduleWinBacks();
    int TryScheduleWinBack(std::chrono::local_days dayLocal, int hour, int day, bool withReward);

    /// Days count from the local date of the last visit.
    static bool IsWinBackDay(int day);
    static std::string RewardForDay(int day);

    /// Reads the heart refill anchor and never repairs it: the game manager owns it.
    static std::optional<UtcTime> TryGetHeartAnchorUtc(App& app);

    // Texts.
    Pair BuildWinBackText(int day, bool withReward, std::string_view reward) const;
    static Pair PickRandom(App& app, const Pool& pool);

    // Rewards.
    void CheckLaunchedFromNotification();

    /// Pays the tapped reward, or else the latest that fired untapped: once per notification, once per
    /// local date, and only within `claimWindowHours` of its instant.
    void ClaimPendingRewardIfAny();

    /// The data string of the latest unpaid reward inside the claim window, or empty.
    std::string FindUnclaimedDeliveredReward() const;
    void AddToRewardLedger(UtcTime fireUtc, std::string payload);
    static RewardLedger ReadRewardLedger(App& app);

    /// Leaves out entries more than two days old.
    static void WriteRewardLedger(App& app, const RewardLedger& ledger);
    static std::int64_t GetClaimedFireTicks(App& app);

    // Data strings. What is absent or unreadable gives an empty text or 0.
    static std::string ParseField(std::string_view data, std::string_view key);
    static int ParseInt(std::string_view text);
    static std::string RewardSummary(std::string_view data);

    // Tools for the test panel.
    static std::vector<TestEntry> GetTestCatalog();
    bool ScheduleTest(const TestEntry& entry, int delaySeconds);
    void CancelAllScheduled();
    void ResetTestState();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

private:
    Routine StartRoutine();
    Routine RequestPermissionRoutine();
    void BeginVisit();
    NotificationService& Center() const;

    /// Logs the reason when the answer is no.
    bool MayPay(std::int64_t fireTicks, const std::string& today) const;
    void Pay(int coins, int minutes);

    bool _initialized = false;
};

} // namespace Vantor
