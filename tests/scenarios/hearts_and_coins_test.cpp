/*
 * Checks how hearts are refilled, spent, bought and granted, and that coins survive a restart. The
 * tests seed the store, move the simulated clock or play, then read the screen, the game manager
 * and the store. Refills count from a saved anchor, one for each 30 minutes up to 5, unless the
 * remote document sets another period. Restarts between steps show that a result was saved and not
 * merely held in memory.
 */
#include "support/veteran.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Vantor {

using namespace std::chrono_literals;

TEST(Hearts, CatchUpFromWhateverAnchorWasSaved) {
    const UtcTime start = *TestOptions({}).app.simulatedStart;
    // Whole half hours since the anchor become hearts and the rest stays on the timer. With 1
    // heart and 65 minutes, two are added and 5 minutes carry over, so just under 25 remain. A
    // future or unreadable anchor earns nothing and starts a full period.
    const struct {
        int saved;
        std::string anchor;
        int expected;
        const char* timer; // less the seconds that loading took
    } cases[] = {
        {2, TickText(start - 95min), 5, "FULL"},
        {1, TickText(start - 65min), 3, "24:"},
        {4, TickText(start - 29min), 4, "00:"},
        {1, "2027-01-10 14:20:00", 2, "19:"},
        {1, TickText(start + 1h), 1, "30:00"},
        {1, "", 1, "30:00"},
        {1, "soon", 1, "30:00"},
        {1, "-5", 1, "30:00"},
        {1, "9000000000000000000", 1, "30:00"},
        {INT_MIN, "1", 5, "FULL"},
    };
    // The last case needs the negative count raised first: two thousand years hold only about 35
    // million half hours, far too few to lift INT_MIN to 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        Veteran player({{"Hearts", c.saved}, {"AutoPlay", 1}});
        player.Store().SetString("HeartTimer", c.anchor);
        player.EnterGame();
        EXPECT_EQ(player.TextOf("heartText"), std::to_string(c.expected));
        EXPECT_TRUE(player.TextOf("timerText").starts_with(c.timer)) << player.TextOf("timerText");
        // A readable anchor exists only while hearts are missing, so an unreadable one must have
        // been replaced.
        EXPECT_EQ(ParseTickText(player.Store().GetString("HeartTimer")).has_value(), c.expected < 5);

        player.Relaunch();
        EXPECT_EQ(player.Game().totalHeart, c.expected) << "the hearts caught up are kept";
    }
}

TEST(Hearts, RefillFromTheFirstLossAtOneForEachTick) {
    Veteran player;
    player.EnterGame();
    player.GoHome();
    // Going home from a level costs a heart. The second loss must leave this anchor alone, or each
    // loss would push the next refill back.
    const std::string anchor = player.Store().GetString("HeartTimer");
    player.Tap("Play");
    player.GoHome();
    player.Restart();
    player.EnterGame();
    EXPECT_EQ(player.Game().totalHeart, 3);
    EXPECT_EQ(player.Store().GetString("HeartTimer"), anchor);

    // Two hours hold four periods, but a running game hands out one heart at a tick, so the count
    // passes through 4 before it is full.
    player.MoveClock(2 * 3600);
    player.Wait(1);
    EXPECT_EQ(player.Game().totalHeart, 4);
    player.Wait(2.1);
    EXPECT_EQ(player.Game().totalHeart, 5);
    EXPECT_EQ(player.TextOf("timerText"), "FULL");
    EXPECT_FALSE(player.Store().Has("HeartTimer"));

    player.Relaunch();
    EXPECT_EQ(player.Game().totalHeart, 5);
}

TEST(Hearts, TheRefillPeriodIsRemoteAndAtLeastAMinute) {
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"0", 1}, {"-3", 1}, {"99999999999", INT_MAX}};
    for (const auto& [remote, minutes] : cases) {
        const TempDir server;
        const auto document = server.Path() / "remote.json";
        // The temporary stream closes at the end of the statement, so the document is complete
        // before the player starts.
        std::ofstream(document) << Json(Json::Map{{"refill_time", remote}}).Dump();
        Veteran player({{"Hearts", 1}}, [&](GameOptions& options) { options.remote = document; });
        player.EnterGame();
        EXPECT_EQ(GameManager::HEART_REFILL_MINUTES(player.GetApp()), minutes);
    }
}

TEST(Hearts, WithNoneThePlayerWaitsOnTheMenuOrBuysARefill) {
    // One coin short of the price of 900, and enough to leave 100.
    for (const int coins : {899, 1000}) {
        SCOPED_TRACE(coins);
        const bool canPay = coins >= 900;
        Veteran player({{"Hearts", 1}, {"Coins", coins}});
        player.EnterGame();
        player.SpendLastBall();
        player.TapWhenReady("LevelFailed");
        player.TapWhenReady("BuyHeart");
        EXPECT_EQ(player.Game().gameState, GameState::Menu);
        EXPECT_EQ(player.IsVisible("notEnoughCoinsPanel"), !canPay);

        player.Restart();
        player.EnterGame();
        EXPECT_EQ(player.Game().totalCoins, canPay ? 100 : coins);
        EXPECT_EQ(player.Game().totalHeart, canPay ? 5 : 0);
        if (player.CanTap("Play")) player.Tap("Play");
        EXPECT_EQ(player.IsVisible("heartPurchasePanel"), !canPay);
    }
}

TEST(Hearts, AnUnlimitedWindowOpensLevelsAndCostsNothing) {
    Veteran player({{"Hearts", 0}, {"AutoPlay", 1}});
    // Only the positive grants count, and they add up: 65 + 61 = 126 minutes, shown as 125 and
    // some seconds once loading has taken its share.
    for (const int minutes : {65, 0, -10, 61}) GameManager::GrantUnlimitedHearts(player.GetApp(), minutes);
    player.EnterGame();
    EXPECT_EQ(player.TextOf("heartText"), "∞");
    EXPECT_TRUE(player.TextOf("timerText").starts_with("125:"));
    EXPECT_FALSE(player.IsVisible("MoreHearts"));

    player.Tap("Play");
    EXPECT_EQ(player.Game().gameState, GameState::Gameplay);
    player.GoHome();
    EXPECT_TRUE(player.log.Contains("heart not consumed"));

    // Four refill periods fit into 125 minutes, yet the stored count is still 0. The next minute
    // passes the end of the window, and a heart arrives.
    player.MoveClock(125 * 60);
    player.Wait(2);
    EXPECT_EQ(player.Game().totalHeart, 0);
    player.MoveClock(60);
    player.Wait(1);
    EXPECT_EQ(player.TextOf("heartText"), "1");
    EXPECT_TRUE(player.IsVisible("MoreHearts"));
}

TEST(Hearts, VideosPayForAHeartAndForBalls) {
    Veteran player({{"Hearts", 0}, {"CurrentLevel", 3}});
    const auto watch = [&player](const char* button) {
        player.Wait(5);
        player.Tap(button);
        player.Wait(6);
        player.Tap("Close:Ad");
        player.Wait(1);
    };
    player.EnterGame();
    watch("AdHeart");
    EXPECT_EQ(player.TextOf("heartText"), "1");
    player.Relaunch();
    EXPECT_EQ(player.TextOf("heartText"), "1");

    player.Tap("Play");
    player.SpendLastBall();
    watch("AddBallsonAds");
    // The video gives 5 balls, so one miss leaves 4.
    player.Miss();
    EXPECT_EQ(player.TextOf("ballText"), "4");
}

TEST(Coins, AGrantBeforeTheFirstResetAddsToTheSavedBalance) {
    TestApp app;
    app->prefs.SetInt("Coins", 1234);
    // No game has been entered yet. Were the manager's own count taken to start from zero, the
    // store would end at 100 in place of 1334.
    app.Add<GameManager>().AddCoins(100);
    app.Restart();
    EXPECT_EQ(app->prefs.GetInt("Coins"), 1334);
}

} // namespace Vantor
