/*
 * Follows levels from their start to a win, a loss or a departure and checks what is saved at each
 * turn. The tests seed a store, enter the game and drive it by taps or by toppling the cubes, with
 * waits set around the game's own delays. Levels are counted from 0 in the store and from 1 on the
 * screen. Several tests leave or restart at an awkward moment, since a win, its coins and a loss
 * must each count once whatever follows.
 */
#include "game/flow/level_manager.h"
#include "support/journal.h"
#include "support/veteran.h"

#include <gtest/gtest.h>

namespace Vantor {

TEST(LevelFlow, ANewPlayerIsTaughtInTheFirstLevelAndOnlyOnce) {
    Veteran player({{"isTutorial", 0}});
    player.EnterGame();
    EXPECT_EQ(player.Game().gameState, GameState::Gameplay);
    EXPECT_EQ(player.TextOf("levelNO"), "Level 1");
    EXPECT_EQ(player.TextOf("coinText"), "700");
    EXPECT_TRUE(player.IsVisible("tutorialPanel:0"));
    EXPECT_FALSE(player.IsVisible("boosterButtonsParent"));

    player.Miss();
    EXPECT_EQ(player.TextOf("ballText"), "19");
    EXPECT_EQ(player.TextOf("Discription"), "");
    player.TapWhenReady("completeCall", 1.2);
    player.Wait(5);
    EXPECT_EQ(Journal(player.folder.Path(), "firebase").All("ftue_funnel").size(), 4u);

    player.Relaunch();
    player.Tap("Play");
    player.Miss();
    player.Wait(1.5);
    EXPECT_EQ(player.TextOf("Discription"), "");
    EXPECT_EQ(player.Store().GetInt("SecssionCounter"), 1);
}

TEST(LevelFlow, AWinPaysOnceAndLeadsOn) {
    const struct {
        int level;
        bool asksPermission;
        GameState next;
    } cases[] = {
        {0, false, GameState::Gameplay}, {1, true, GameState::Gameplay}, {19, true, GameState::Menu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Veteran player({{"CurrentLevel", c.level}});
        player.EnterGame();
        // Used for this launch only; after the restart below the manager is looked up again.
        GameManager& game = player.Game();
        bool wasAsked = false;
        game.requestNotificationPermission = [&wasAsked] { wasAsked = true; };
        const int reward = RewardFor(game.levels[c.level].difficulty);

        player.ToppleEverything();
        player.Wait(1.2);
        EXPECT_TRUE(player.IsVisible("CompletePanel"));
        EXPECT_FALSE(player.IsVisible("p1"));
        // The next level is saved by the time the win screen is open, without waiting for the
        // coins to be counted up.
        EXPECT_EQ(player.Store().GetInt("CurrentLevel"), c.level + 1);
        EXPECT_EQ(wasAsked, c.asksPermission);

        // Coins granted in the middle of the count-up are kept, and a late arrival pays nothing more.
        ASSERT_TRUE(player.WaitUntil([&] { return player.TextOf("coinText") != "700"; }));
        EXPECT_EQ(player.TextOf("completeText"), fmt::format("+{}", reward));
        game.AddCoins(1000);
        ASSERT_TRUE(player.WaitUntil([&] { return !game.coinHelperCorountine; }));
        game.CounterCoins();
        player.Wait(5);
        EXPECT_EQ(game.gameState, c.next);
        // Winning index 0 opens index 1, which the screen calls Level 2, hence the 2 added.
        EXPECT_EQ(player.TextOf("levelNO"), fmt::format("Level {}", c.level + 2));

        player.Restart();
        player.EnterGame();
        // The 700 at the start, the 1000 granted and the reward, each once: 1720 for a reward of
        // 20.
        EXPECT_EQ(player.Game().totalCoins, 1700 + reward);
    }
}

TEST(LevelFlow, RunningOutOffersBallsAndCountsOneFailForEachAttempt) {
    Veteran player({{"Coins", 1000}});
    player.EnterGame();
    player.SpendLastBall();
    player.TapWhenReady("BuyBalls", 2.1);
    EXPECT_EQ(player.TextOf("ballText"), "20");
    // Balls cost 900, so the 1000 coins pay once and leave too little for the second offer.
    EXPECT_EQ(player.Store().GetInt("Coins"), 100);

    player.SpendLastBall();
    player.TapWhenReady("BuyBalls");
    EXPECT_TRUE(player.IsVisible("notEnoughCoinsPanel"));
    player.Tap("AddBallsonAds");
    EXPECT_TRUE(player.log.Contains("reward not granted"));
    player.Wait(1.1);
    EXPECT_FALSE(player.IsVisible("notEnoughCoinsPanel"));
    EXPECT_EQ(player.Game().totalBalls, 0);
    // The balls ran out twice, but within one attempt, so this is one fail. Only the attempt begun
    // after LevelFailed adds the second.
    EXPECT_EQ(player.Store().GetInt("FailCount"), 1);

    player.Tap("LevelFailed");
    EXPECT_TRUE(player.IsVisible("loadingPanel"));
    player.Wait(2.2);
    EXPECT_EQ(player.TextOf("ballText"), "20");
    EXPECT_EQ(player.Game().totalHeart, 4);
    player.SpendLastBall();
    player.Wait(2.1);
    EXPECT_EQ(player.Store().GetInt("FailCount"), 2);
}

TEST(LevelFlow, BallsAreNotSoldOnceTheyAreNoLongerNeeded) {
    const std::pair<const char*, void (*)(Veteran&)> cases[] = {
        {"gone home", [](Veteran& player) { player.GoHome(); }},
        {"won", [](Veteran& player) { player.ToppleEverything(); }},
        {"given a ball", [](Veteran& player) { player.Tap("UseBooster:DoubleBalls"); }},
    };
    for (const auto& [name, meanwhile] : cases) {
        Veteran player({{"CurrentLevel", 2}});
        player.EnterGame();
        player.SpendLastBall();
        // The offer comes about two seconds after the last ball, so at 1.3 it is still pending and
        // each of the events has to call it off.
        player.Wait(1.3);
        meanwhile(player);
        // Here the wait has to run out: its 3 seconds are longer than the offer takes, so a panel
        // that was merely late would still be caught.
        EXPECT_FALSE(player.WaitUntil([&] { return player.IsVisible("purchaseBallPanel"); }, 3)) << name;
        EXPECT_EQ(player.Store().GetInt("FailCount"), 0) << name;
    }
}

TEST(LevelFlow, ALossStandsThoughTheCubesFallAfterIt) {
    Veteran player;
    player.EnterGame();
    player.SpendLastBall();
    player.TapWhenReady("LevelFailed");
    // The level is already lost when these cubes fall, so they must bring neither a new level nor
    // coins.
    player.ToppleEverything();
    player.Game().GoToHome();
    player.Wait(9);

    EXPECT_EQ(player.Game().currentLevel, 0);
    EXPECT_EQ(player.Game().totalHeart, 4);
    EXPECT_EQ(player.Game().totalCoins, 700);
    // One start on entering and one after the loss make two. A third would mean that the late fall
    // had set off another.
    EXPECT_EQ(player.log.Count("PLAY GAME"), 2);
}

TEST(LevelFlow, AWinAndItsCoinsOutliveAQuitOrAKillAnywhereOnTheWinScreen) {
    // The win screen opens a second after the last cube falls, and the coins count up from about 2.6 s to 5
    // s.
    const struct {
        double seconds;
        bool isOrderly;
    } cases[] = {
        {0.1, false}, {0.5, true}, {1.2, false}, {1.2, true},  {2.5, false},
        {3.5, false}, {3.5, true}, {4.5, false}, {5.5, false},
    };
    // Whether the end comes before, during or after the count-up, the following launches have to
    // arrive at the same 720: the 700 at the start and the first level's reward of 20.
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} after the last cube, {}", c.seconds, c.isOrderly ? "a quit" : "a kill"));
        Veteran player;
        player.EnterGame();
        player.ToppleEverything();
        player.Wait(c.seconds);
        if (c.isOrderly) player.Quit();
        player.Restart();
        // And a second kill, on the loading screen, before the game has opened.
        player.Wait(0.1);
        // A win marked as paid before its coins were stored would lose them by this kill, and one
        // paid without being marked would be paid again.
        player.Restart();
        player.EnterGame();
        EXPECT_EQ(player.Game().currentLevel, 1);
        EXPECT_EQ(player.Game().totalCoins, 720);
        EXPECT_EQ(player.TextOf("coinText"), "720");

        // Paid once: not again by the launch after the one that paid.
        player.Restart();
        player.EnterGame();
        EXPECT_EQ(player.Game().totalCoins, 720);
    }
}

TEST(LevelFlow, AWinStandsThoughThePlayerLeavesAfterIt) {
    Veteran player;
    player.EnterGame();
    player.ToppleEverything();
    // Tapped right after the last cube, before the win screen opens. Leaving an unfinished level
    // costs a heart, but this one is won, so all 5 must remain.
    player.Tap("Open:QuitPanel");
    player.TapWhenReady("GoToHome");
    player.Wait(9);

    EXPECT_EQ(player.Game().currentLevel, 1);
    EXPECT_EQ(player.Game().totalHeart, 5);
    EXPECT_EQ(player.log.Count("PLAY GAME"), 2);
}

TEST(LevelFlow, ItemsAreAnnouncedOneAtATimeWithTheLevelHeldBack) {
    Veteran player({{"CurrentLevel", 5}, {"ItemUnlocked_0", 0}, {"ItemUnlocked_1", 0}});
    player.EnterGame();
    for (const char* item : {"Jelly", "Glass"}) {
        EXPECT_EQ(player.TextOf("itemNameText"), item);
        // Made while the announcement is up: it must not use a ball, so all 20 are there once the
        // level resumes.
        player.Miss();
        player.TapWhenReady("NewItemResumeGame");
        player.Wait(1);
        EXPECT_EQ(player.TextOf("ballText"), "20");
        EXPECT_GT(LevelManager::Instance(player.GetApp())->totalCubes, 0);
        // Leaving and playing again brings up the next item. After Glass nothing is left to
        // announce, and the last tap on Play leads straight into the level.
        player.GoHome();
        player.Tap("Play");
    }
    EXPECT_EQ(player.Game().gameState, GameState::Gameplay);
}

TEST(LevelFlow, TheSixteenthLevelAsksForAReview) {
    // Counted from 0, so index 14 is the fifteenth level and must stay silent, while 15 is the
    // sixteenth.
    for (const int level : {14, 15}) {
        Veteran player({{"CurrentLevel", level}});
        player.EnterGame();
        player.Wait(2);
        EXPECT_EQ(player.log.Contains("[NativeRateUs]"), level == 15);
    }
}

TEST(LevelFlow, AnySavedNumbersStillGiveAPlayableLevel) {
    for (const int value : {INT_MIN, -1, INT_MAX}) {
        SCOPED_TRACE(value);
        Veteran player(
            {{"CurrentLevel", value}, {"Coins", value}, {"isTutorial", value}, {"SecssionCounter", value}});
        player.EnterGame();
        // Which screen opens can depend on the saved numbers, so the tap is made only where the
        // menu offers it.
        if (player.CanTap("Play")) player.Tap("Play");
        player.Miss();
        EXPECT_EQ(player.Game().totalBalls, 19);
        player.ToppleEverything();
        player.Wait(6);
        // With INT_MAX coins there is no room for the reward: the balance must stay at its limit,
        // since a wrapped sum would turn negative.
        EXPECT_GE(player.Game().totalCoins, value);
        // The saved level meets the same edge, as one more than INT_MAX would wrap below zero.
        EXPECT_GT(player.Store().GetInt("CurrentLevel"), 0);
    }
}

} // namespace Vantor
