/*
 * Checks how the coins or lives of a reminder are paid when the player returns, by tapping it or
 * just by opening the game. SetUp launches once to book the reminders; a test then moves the clock
 * with another launch or ComeBackAfter and reads the log, the balance and the bookings. Evening
 * slots have the id 10001 + 2 * day, so 10003 belongs to day 1 and 10013 to day 6.
 */
#include "game/flow/game_manager.h"
#include "notifications/notification_fixture.h"

namespace Vantor {
namespace {

using namespace std::chrono_literals;

class ReminderReward : public NotificationFixture {
protected:
    /// Books 150 coins for 20:00 on the 11th, 300 for the 13th and 15 minutes of lives for the 16th.
    void SetUp() override { Launch("2027-01-10T15:00:00Z"); }
    int Coins() { return app->prefs.GetInt("Coins", 700); }
};

TEST_F(ReminderReward, AddsToTheStartingBalanceAndIsNotPaidAgainWhenTappedLater) {
    Launch("2027-01-11T21:00:00Z");
    EXPECT_TRUE(app.log.Contains("Reward claimed (forgiving): coins=150 unlimitedMin=0"));

    // This is five hours after the 20:00 firing, but the launch at 21:00 has already paid it, so
    // the balance stays at 700 + 150.
    Launch("2027-01-12T01:00:00Z", "10003");
    EXPECT_TRUE(app.log.Contains("Reward skipped - this notification was already claimed."));
    EXPECT_EQ(Coins(), 850);
    EXPECT_FALSE(app->prefs.Has("Notif_PendingReward"));
}

TEST_F(ReminderReward, GrantsUnlimitedLivesWhenTapped) {
    Launch("2027-01-16T23:00:00Z", "10013");
    EXPECT_TRUE(app.log.Contains("Reward claimed (tapped): coins=0 unlimitedMin=15"));
    EXPECT_NEAR(ToSeconds(GameManager::GetUnlimitedHeartsRemaining(*app)), 15 * 60, 1);
    EXPECT_EQ(Coins(), 700);
}

TEST_F(ReminderReward, ExpiresOutsideItsWindow) {
    Launch("2027-01-12T09:00:00Z", "10003");
    EXPECT_TRUE(app.log.Contains("Reward expired (13.0h since fire)."));
    // The clock goes back between the two launches, so a negative age has to be refused as well as
    // one of 13 hours.
    Launch("2027-01-11T18:00:00Z", "10003");
    EXPECT_TRUE(app.log.Contains("Reward expired (-2.0h since fire)."));
    EXPECT_EQ(Coins(), 700);
}

TEST_F(ReminderReward, PaysTheLatestAndOnlyOneADay) {
    std::vector<int> paid;
    Handler().OnRewardClaimed.Listen(*app, [&](int coins, int) { paid.push_back(coins); });
    Handler().Schedule(1, "", "", app->clock.UtcNow() + 2h, "winback_reward", "coins:2");
    // Fires first though booked last, which shows that the fire time decides and not the order of
    // booking.
    Handler().Schedule(2, "", "", app->clock.UtcNow() + 1h, "winback_reward", "coins:1");
    ComeBackAfter(3h);
    ComeBackAfter(1h);
    EXPECT_THAT(paid, testing::ElementsAre(2));
    EXPECT_TRUE(app.log.Contains("Reward skipped - already claimed today."));
}

TEST_F(ReminderReward, IsPaidEvenIfAVisitCancelledItsSlot) {
    ComeBackAfter(24h);
    EXPECT_EQ(Bookings()[10003]["fireUtc"].ToText(), "2027-01-12T20:00:00Z");
    // It is now 21:00 on the 11th. Slot 10003 has moved to the 12th, yet the reward that fired an
    // hour ago is still found.
    ComeBackAfter(6h);
    EXPECT_EQ(Coins(), 850);
}

TEST_F(ReminderReward, LedgerDropsWhatIsOldOrUnreadableAndKeepsItsOrder) {
    const UtcTime now = app->clock.UtcNow();
    const std::string soon = TickText(now + 1h), recent = TickText(now - 47h);
    // The entries at 47 and 49 hours lie on either side of the age limit, and the extreme ticks
    // are the ends of the 64-bit range. A value is split at its first equals sign, so "a=b"
    // survives whole.
    app->prefs.SetString("Notif_RewardLedger", soon + "=old;;x=y;=z;-9223372036854775808=coins:1;" +
                                                   "9223372036854775807=coins:1;" + TickText(now - 49h) +
                                                   "=gone;" + recent + "=a=b");
    EXPECT_EQ(Handler().FindUnclaimedDeliveredReward(), "");
    Handler().AddToRewardLedger(now + 1h, "new");
    EXPECT_EQ(app->prefs.GetString("Notif_RewardLedger"), soon + "=new;" + recent + "=a=b");
}

TEST(NotificationData, ReadsFieldsWithEitherSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "none"},
        {"type=heart_full|fire=5", "none"},
        {"Coins:5|:7|coins", "none"},
        {"type=x|| coins = 300 |coins:1", "coins:300,hearts:0"},
        {"hearts:15|coins:a=b", "coins:a=b,hearts:15"},
    };
    for (const auto& [data, summary] : cases)
        EXPECT_EQ(NotificationHandler::RewardSummary(data), summary) << data;
    // The text is 2^32 + 1, which would wrap round to 1 if it were cut to 32 bits.
    EXPECT_EQ(NotificationHandler::ParseInt("4294967297"), 0);
}

} // namespace
} // namespace Vantor
