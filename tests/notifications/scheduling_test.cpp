/*
 * Checks which reminders are booked, when they fire and what they say. A launch or a return books
 * them from the current time, and the tests read the result back through Bookings, keyed by slot
 * id. Day counts start from the latest visit: 10000 + 2 * day is the slot at 11:00 and 10001 + 2 *
 * day the one at 20:00. The wording is tested on its own, by calling BuildWinBackText directly.
 */
#include "notifications/notification_fixture.h"

#include <set>

namespace Vantor {
namespace {

using namespace std::chrono_literals;
using Reminders = NotificationFixture;

TEST_F(Reminders, FallAtElevenAndTwentyLocalTime) {
    // New York shows the shift: 11:00 on 13 March is 16:00 UTC, but 11:00 on the 14th is 15:00
    // UTC. Adding 24 hours to the slot before would therefore miss the local hour.
    const struct {
        const char *zone, *now;
        int id;
        const char* fireUtc;
    } cases[] = {
        // Clocks go forward on 14 March, and back on 31 October.
        {"America/New_York", "2027-03-12T20:00:00Z", 10002, "2027-03-13T16:00:00Z"},
        {"America/New_York", "2027-03-12T20:00:00Z", 10003, "2027-03-14T01:00:00Z"},
        {"America/New_York", "2027-03-12T20:00:00Z", 10004, "2027-03-14T15:00:00Z"},
        {"America/New_York", "2027-03-12T20:00:00Z", 10005, "2027-03-15T00:00:00Z"},
        {"Europe/Berlin", "2027-10-29T12:00:00Z", 10003, "2027-10-30T18:00:00Z"},
        {"Europe/Berlin", "2027-10-29T12:00:00Z", 10004, "2027-10-31T10:00:00Z"},
        // It is already 11 January there.
        {"Asia/Kolkata", "2027-01-10T19:00:00Z", 10002, "2027-01-12T05:30:00Z"},
        {"Asia/Kolkata", "2027-01-10T19:00:00Z", 10003, "2027-01-12T14:30:00Z"},
    };
    for (const auto& c : cases) {
        app.options.app.zone = TimeZone::Find(c.zone).value();
        Launch(c.now);
        EXPECT_EQ(Bookings().size(), 20u);
        EXPECT_EQ(Bookings()[c.id]["fireUtc"].ToText(), c.fireUtc) << c.zone << ' ' << c.id;
    }
}

TEST_F(Reminders, ThinOutOverNinetyDaysWhileTheRewardsGrow) {
    Launch("2027-01-10T15:00:00Z");
    // The window is widened far past the last reminder, so that the schedule itself sets the end
    // and not the window.
    Handler().rollingWindowDays = 365;
    Handler().RescheduleAll();

    auto bookings = Bookings();
    // The 14 bookings without a reward fit one morning a day up to day 14. The 42 with one fit
    // evenings on days 1 to 14, every second day from 16 to 30 and every third from 33 to 90: 14 +
    // 8 + 20.
    EXPECT_EQ(bookings.size(), 14u + 42u);
    EXPECT_EQ(NotificationHandler::ReadRewardLedger(*app).size(), 42u);
    for (const int day : {15, 17, 31, 32, 34, 93}) EXPECT_FALSE(bookings.contains(10001 + 2 * day)) << day;
    EXPECT_EQ(bookings[10002]["data"].ToText(),
              "type=winback|fire=" + TickText(*ParseDateTime("2027-01-11T11:00:00Z")));

    const std::pair<int, const char*> rewards[] = {
        {2, "coins:150"},
        {3, "coins:300"},
        {6, "hearts:15"},
        {10, "coins:300|hearts:15"},
        {16, "coins:500|hearts:20"},
        {90, "coins:750|hearts:30"},
    };
    for (const auto& [day, reward] : rewards) {
        const UtcTime fire = *ParseDateTime("2027-01-10T20:00:00Z") + std::chrono::days(day);
        EXPECT_EQ(bookings[10001 + 2 * day]["data"].ToText(),
                  "type=winback_reward|fire=" + TickText(fire) + "|" + reward);
    }
}

TEST_F(Reminders, CountFromTheLatestVisit) {
    Launch("2027-01-10T15:00:00Z");
    ComeBackAfter(72h);
    EXPECT_EQ(Bookings().size(), 20u);
    EXPECT_EQ(Bookings()[10002]["fireUtc"].ToText(), "2027-01-14T11:00:00Z");
}

TEST_F(Reminders, AreLeftAloneInTestMode) {
    Launch("2027-01-10T15:00:00Z");
    const auto before = Bookings();
    // Switched on after the normal bookings exist, so the test sees that a return and a quit
    // neither add to them nor remove them.
    QV::QV_Core::LoggingEnabled(*app) = true;
    ComeBackAfter(1h);
    app->Quit();
    EXPECT_EQ(Bookings(), before);
    EXPECT_EQ(app.log.Count("TEST MODE - normal scheduling suppressed."), 3);
}

TEST_F(Reminders, SpeakOfThePlayersOwnProgress) {
    Launch("2027-01-10T15:00:00Z");
    // The saved level counts from 0, so 6 appears in the texts as Level 7. A FailLevelNo of 6
    // matches it and brings up the texts about being beaten; 5 does not.
    app->prefs.SetInt("CurrentLevel", 6);
    app->prefs.SetInt("FailCount", 3);
    const struct {
        int failLevel, day;
        const char* reward;
        std::size_t choices;
        const char* oneOfThem;
    } cases[] = {
        {5, 1, "coins:150", 3, "💰 Free Coins / 700 + 150. Go buy some balls!"},
        {5, 7, "hearts:15", 2,
         "♾️ Unlimited Lives — 15 Min / Tap now. Blast Level 7 as much as you want!"},
        {5, 12, "coins:300|hearts:15", 2,
         "🎁 We Miss You / 300 coins + 15 min unlimited lives. Tap to claim."},
        {6, 1, "coins:150", 1, "😤 Level 7 Beat You? / Not today. Take 150 coins and try again!"},
        {6, 12, "coins:300|hearts:15", 1, "😤 Level 7 Beat You? / Here's 15 min of unlimited lives. Go win."},
        {6, 14, "", 5, "🎯 Level 7 Awaits / Your cannon's ready. Take the shot!"},
        {6, 30, "", 3, "🧱 Remember Level 7? / It remembers you."},
        {6, 31, "", 3, "🏆 You Made It to 7 / Don't let it end there."},
    };
    for (const auto& c : cases) {
        app->prefs.SetInt("FailLevelNo", c.failLevel);
        std::set<std::string> seen;
        // The text is drawn at random. If five choices are equally likely, 100 draws miss one of
        // them about once in a billion runs.
        for (int i = 0; i < 100; ++i) {
            const auto [title, body] = Handler().BuildWinBackText(c.day, *c.reward != 0, c.reward);
            seen.insert(title + " / " + body);
        }
        EXPECT_THAT(seen, testing::AllOf(testing::SizeIs(c.choices), testing::Contains(c.oneOfThem)));
    }
}

} // namespace
} // namespace Vantor
