/*
 * Follows reminders and their rewards through pauses, relaunches and clock jumps, checking that
 * each reward is paid once. The fixture keeps one player, whose data folder carries progress,
 * bookings and service journals from one launch to the next. Tests leave the game by Relaunch or
 * StayInBackground, then compare the coin balance and the screen with what the folder holds.
 */
#include "game/flow/game_manager.h"
#include "notifications/notification_fixture.h"
#include "playtest/solver.h"
#include "support/journal.h"
#include "support/test_player.h"

namespace Vantor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class NotificationsScenario : public testing::Test {
protected:
    void WaitForGame() {
        player.EnterGame();
        player.Wait(3);
    }

    // The default argument matters: it clears the tap of the launch before, so a plain Relaunch()
    // does not open from a notification again.
    void Relaunch(std::optional<std::string> tapped = {}) {
        player.Quit();
        player.options.tappedNotification = std::move(tapped);
        player.Restart();
        WaitForGame();
    }

    // The clock jumps between Pause and Resume, so the game meets the whole gap at once on coming
    // back, as time spent away.
    void StayInBackground(double seconds) {
        player.Pause();
        player.MoveClock(seconds);
        player.Resume();
        player.Wait(1);
    }

    GameManager& Game() const { return *GameManager::Instance(player.GetApp()); }
    // Reads the folder anew and returns a map of its own, so indexing it with an id that is not
    // booked gives an empty entry and changes nothing stored.
    std::map<int, Json> Bookings() const { return ReadBookings(player.folder.Path()); }

    TestPlayer player;
};

TEST_F(NotificationsScenario, ATappedRewardIsPaidOnceWhileTheGameIsStillLoading) {
    WaitForGame();
    player.MoveClock(30 * 3600);
    player.options.tappedNotification = "10003";
    player.Restart();
    std::string sceneOfClaim;
    // One frame takes the new launch far enough to listen to its handler, while the claim is still
    // to come. A listener added after WaitForGame would miss it.
    player.RunFrame();
    NotificationHandler::Instance(player.GetApp()).OnRewardClaimed.Listen(player.GetApp(), [&](int, int) {
        sceneOfClaim = player.GetApp().scene.Name();
    });
    WaitForGame();
    EXPECT_EQ(sceneOfClaim, "Loading");
    EXPECT_EQ(Game().totalCoins, 850);

    // The same reminder is tapped again, then the game is launched without a tap. Neither may add
    // to the 850, which already holds the reward's 150.
    Relaunch("10003");
    Relaunch();
    EXPECT_EQ(Game().totalCoins, 850);

    const Json claimed = Journal(player.folder.Path(), "firebase").Only("notification_reward_claimed");
    EXPECT_EQ(claimed["source"].ToText(), "tapped");
    EXPECT_EQ(claimed["coins"].ToText(), "150");
    // The 30 hours away are one full day and 6 hours, reported as 1.
    EXPECT_EQ(claimed["days_absent"].ToText(), "1");
    // Both launches with a tap count as opened, though just the first was paid.
    EXPECT_THAT(Journal(player.folder.Path(), "firebase").All("notification_opened"),
                testing::Contains(testing::HasSubstr(R"("reward":"coins:150,hearts:0")")).Times(2));
}

TEST_F(NotificationsScenario, AnUntappedRewardIsPaidOnceOnComingBack) {
    WaitForGame();
    StayInBackground(30 * 3600);
    EXPECT_THAT(player.TextOf("NotificationTitle") + player.TextOf("NotificationText"),
                testing::HasSubstr("150"));
    EXPECT_EQ(player.TextOf("coinText"), "850");

    StayInBackground(5 * 3600); // past midnight, and still inside the claim window
    Relaunch("10003");
    EXPECT_EQ(Game().totalCoins, 850);
}

TEST_F(NotificationsScenario, MissingHeartsAreAnnouncedForWhenTheyRefill) {
    WaitForGame();
    App& app = player.GetApp();
    // A heart takes 30 minutes, counted from the anchor. With 4 hearts the first refill is also
    // the last, so no separate full booking is made. With 2, three are missing and the full one
    // falls at 90 minutes; after 40 minutes the first is already past and is left out.
    const struct {
        int hearts;
        std::chrono::minutes waited;
        std::optional<std::chrono::minutes> first, full;
    } cases[] = {{5, 0min, {}, {}}, {4, 10min, 30min, {}}, {2, 10min, 30min, 90min}, {2, 40min, {}, 90min}};
    for (const auto& c : cases) {
        const UtcTime anchor = std::chrono::floor<std::chrono::seconds>(app.clock.UtcNow()) - c.waited;
        Game().totalHeart = c.hearts;
        Game().SaveHeartTimestamp(anchor);
        player.Pause();
        for (const auto& [id, after] : {std::pair{9001, c.first}, {9002, c.full}})
            EXPECT_EQ(Bookings()[id]["fireUtc"].ToText(), after ? IsoText(anchor + *after) : "") << c.hearts;
        player.Resume();
    }

    // The last case left 9002 booked, so its absence now shows that unlimited hearts withdraw it.
    GameManager::GrantUnlimitedHearts(app, 15);
    player.Pause();
    EXPECT_FALSE(Bookings().contains(9002));
}

TEST_F(NotificationsScenario, PermissionIsAskedOnceAfterTheSecondWinAndHoldsNothingUp) {
    WaitForGame();
    for (int level = 1; level <= 3; ++level) {
        // The prompt is due after two wins, so it first shows at the start of the third level,
        // which is then won with the prompt still open.
        EXPECT_EQ(player.IsVisible("NotificationPermission"), level > 2);
        ASSERT_TRUE(Playtest::Solve(player).won);
        player.Wait(8);
    }
    // Three levels may take longer than the interval between interstitials, and one may follow the win.
    if (player.CanTap("Close:Ad")) player.Tap("Close:Ad");
    const Json whileAsking = player.State()["buttons"];
    player.Tap("DenyNotifications");
    // Whatever can be tapped after the answer must have been there during the question too.
    EXPECT_THAT(whileAsking.Items(), testing::IsSupersetOf(player.State()["buttons"].Items()));
    player.Wait(2);
    EXPECT_EQ(Journal(player.folder.Path(), "firebase").Only("notification_permission")["status"].ToText(),
              "Denied");

    NotificationHandler::Instance(player.GetApp()).RequestPermissionOnce();
    StayInBackground(30 * 3600);
    EXPECT_FALSE(player.IsVisible("NotificationPermission"));
    EXPECT_FALSE(player.IsVisible("NotificationBanner"));
}

TEST_F(NotificationsScenario, ATesterBooksARewardAndResetsItsCap) {
    WaitForGame();
    EXPECT_FALSE(player.IsVisible("openButton"));
    player.options.settings.testMode = true;
    Relaunch();
    if (player.CanTap("Close")) player.Tap("Close"); // the ad debug panel lies over everything
    player.TapWhenReady("openButton");
    player.Wait(0.5);
    // Clears the game's own reminders, so that the booking made below is the only one found.
    player.Tap("cancelAllButton");
    player.Tap("Delay_30");

    const auto bookAndLeave = [&](const std::string& reward) {
        player.Tap("Btn_Reward - " + reward);
        EXPECT_THAT(player.TextOf("statusText"), testing::HasSubstr("Fires in 30s"));
        EXPECT_THAT(Bookings(), ElementsAre(testing::Key(20000)));
        StayInBackground(40);
        return Game().totalCoins;
    };
    // The first claim adds 300 coins to reach 1000, and the repeat is held back by the cap. After
    // a reset it pays again, to 1300, while the last reward brings hearts alone and leaves the
    // coins as they are.
    EXPECT_EQ(bookAndLeave("300c + 15m (d10-14)"), 1000);
    EXPECT_EQ(bookAndLeave("300c + 15m (d10-14)"), 1000);
    const struct {
        const char* reward;
        int coins;
    } paid[] = {{"300c + 15m (d10-14)", 1300}, {"unlimited 15m (d6-9)", 1300}};
    for (const auto& [reward, coins] : paid) {
        SCOPED_TRACE(reward);
        player.Tap("resetStateButton");
        EXPECT_FALSE(Game().IsUnlimitedHeartsActive());
        EXPECT_EQ(bookAndLeave(reward), coins);
        EXPECT_TRUE(Game().IsUnlimitedHeartsActive());
    }
    Relaunch();
    EXPECT_EQ(Game().totalCoins, 1300);
}

} // namespace
} // namespace Vantor
