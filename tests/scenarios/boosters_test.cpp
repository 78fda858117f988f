/*
 * Plays through the life of the boosters: buying, announcing, arming, firing, and what is left of
 * them after a win, a trip home or a kill. Veteran starts a game from saved numbers and taps
 * controls by name; ButtonOf and KeyOf build the names of a booster's button and saved count.
 * Restart without Quit stands for a kill, so what a test finds afterwards had already been saved.
 * The additional balls are the exception among the kinds: they fire nothing, and when bought
 * during play they arrive with the next level opened.
 */
#include "game/boosters/rocket_handler.h"
#include "game/flow/level_manager.h"
#include "scenes/progression.h"
#include "support/commit_watch.h"
#include "support/veteran.h"

#include <gmock/gmock.h>

#include <optional>

namespace Vantor {
namespace {

using enum BoostersHandler::BoosterType;

// A level index at which the buttons of all five kinds can be used, for tests that are not about
// unlocking.
constexpr int AllUnlocked = 12;

std::string ButtonOf(BoostersHandler::BoosterType kind) {
    return fmt::format("UseBooster:{}", NameOf(kind));
}

// The saved count of a kind. With "_firstUnlock" added it is the mark that the booster has been
// announced, and 0 there means not yet.
std::string KeyOf(BoostersHandler::BoosterType kind) {
    return fmt::format("Booster_{}", NameOf(kind));
}

bool BarComesBack(Veteran& player) {
    // Gives the bar time to go away first, as it would otherwise be seen before it has left. The
    // grenade's button stands for the whole bar, so the level must have it unlocked.
    player.Wait(0.3);
    return player.WaitUntil([&] { return player.CanTap(ButtonOf(Grenade)); }, 2);
}

} // namespace

TEST(Boosters, EachIsBoughtUsedAndCountedAcrossRestarts) {
    for (const auto kind : {DoubleBalls, TripleRockets, Grenade, BurstFire, AdditionalBalls}) {
        SCOPED_TRACE(NameOf(kind));
        Veteran player({{"CurrentLevel", AllUnlocked}, {"Coins", 1000}, {KeyOf(kind), 0}});
        player.EnterGame();
        player.Tap(ButtonOf(kind));
        // The price is 900, which leaves 100 of the 1000 coins after the purchase.
        EXPECT_EQ(player.TextOf("coinsButtonText"), "900");
        player.TapWhenReady("buyWithCoinsButton");

        player.Restart();
        player.EnterGame();
        player.Tap("Play");
        EXPECT_EQ(player.Game().totalCoins, 100);
        EXPECT_EQ(player.TextOf(fmt::format("remainingText:{}", NameOf(kind))), "1");

        player.TapWhenReady(ButtonOf(kind));
        player.Miss();
        // The missed shot is the booster's own for three kinds and costs no ball. Rockets strike
        // by themselves and the additional balls fire nothing, so there the miss is an ordinary
        // shot: 20 - 1 = 19.
        const bool isFreeShot = kind != TripleRockets && kind != AdditionalBalls;
        EXPECT_EQ(player.TextOf("ballText"), isFreeShot ? "20" : "19");
        EXPECT_TRUE(BarComesBack(player));

        player.Relaunch();
        player.Tap("Play");
        // The one that was bought is used up, and the button offers an ad again.
        EXPECT_TRUE(player.IsVisible(fmt::format("watchAdObject:{}", NameOf(kind))));
    }
}

TEST(Boosters, EachIsAnnouncedOnceAtItsLevelAndPointedOutUntilUsed) {
    for (const auto& booster : BoosterCatalogue()) {
        if (booster.typeOfBooster == AdditionalBalls) continue;
        SCOPED_TRACE(booster.BoosterName);
        const auto kind = booster.typeOfBooster;
        const std::string pointer = fmt::format("tutorialObjects:{}", NameOf(kind));
        // Starts one level below the unlock, with the booster not yet announced and enough coins
        // to buy balls later.
        Veteran player(
            {{"CurrentLevel", booster.unlockLevel - 1}, {KeyOf(kind) + "_firstUnlock", 0}, {"Coins", 1000}});
        player.EnterGame();
        EXPECT_FALSE(player.CanTap(ButtonOf(kind)));

        player.ToppleEverything();
        ASSERT_TRUE(player.WaitUntil([&] { return player.TextOf("itemNameText") == booster.BoosterName; }));
        player.TapWhenReady("NewItemResumeGame");
        EXPECT_TRUE(player.IsVisible(pointer));

        // The out-of-balls panel takes the play screen away for a while; the pointer comes back with it.
        player.SpendLastBall();
        player.TapWhenReady("BuyBalls");
        EXPECT_TRUE(player.IsVisible(pointer));

        player.TapWhenReady(ButtonOf(kind));
        EXPECT_FALSE(player.IsVisible(pointer));
        EXPECT_EQ(player.IsVisible("handGuide"), booster.isHandGuide);
        // An armed booster has left the bar but has not been fired. Going home and back must bring
        // its hand guide again, where it has one, but not the pointer.
        player.GoHome();
        player.Tap("Play");
        EXPECT_EQ(player.IsVisible("handGuide"), booster.isHandGuide);
        EXPECT_FALSE(player.IsVisible(pointer));
        player.Miss();
        EXPECT_FALSE(player.IsVisible("handGuide"));

        player.Relaunch();
        player.Tap("Play");
        // The game is in play at once, so the announcement does not come a second time.
        EXPECT_EQ(player.Game().gameState, GameState::Gameplay);
    }
}

TEST(Boosters, TheLevelThatAnnouncesThemSavesTheirMarksInOneCommit) {
    // With all marks cleared, several boosters are due on the same level. AutoPlay at 1 makes the
    // game open in the menu, so the test taps Play itself.
    SavedNumbers unannounced{{"CurrentLevel", AllUnlocked}, {"AutoPlay", 1}};
    for (const auto& booster : BoosterCatalogue())
        unannounced[KeyOf(booster.typeOfBooster) + "_firstUnlock"] = 0;
    Veteran player(unannounced);
    const CommitWatch& watch = player.Watch();
    player.EnterGame();
    player.Tap("Play");
    ASSERT_TRUE(player.IsVisible("itemUnlockPanel"));
    EXPECT_THAT(watch.Faults(), testing::IsEmpty());
}

TEST(Boosters, AnUnusedPointerMakesWayForTheNextNewBooster) {
    const auto pointer = [](BoostersHandler::BoosterType kind) {
        return fmt::format("tutorialObjects:{}", NameOf(kind));
    };
    // Double balls are announced on level index 3 and triple rockets on index 4, so one win leads
    // from the first to the second.
    Veteran player({{"CurrentLevel", 3},
                    {KeyOf(DoubleBalls) + "_firstUnlock", 0},
                    {KeyOf(TripleRockets) + "_firstUnlock", 0}});
    player.EnterGame();
    player.TapWhenReady("NewItemResumeGame");
    EXPECT_TRUE(player.IsVisible(pointer(DoubleBalls)));

    player.ToppleEverything();
    ASSERT_TRUE(player.WaitUntil(
        [&] { return player.Game().currentLevel == 4 && player.CanTap("NewItemResumeGame"); }));
    player.Tap("NewItemResumeGame");
    EXPECT_TRUE(player.IsVisible(pointer(TripleRockets)));
    // The double balls were never used, but two pointers must not show at once.
    EXPECT_FALSE(player.IsVisible(pointer(DoubleBalls)));
}

TEST(Boosters, WithNoneLeftEveryWayOutOfThePanelBringsTheBarBack) {
    for (const char* wayOut : {"Close:moreBoosterRoot", "buyWithCoinsButton"}) {
        SCOPED_TRACE(wayOut);
        // A negative count has to act like zero and open the panel. The balance of 700 is below
        // the price of 900, so the buy button buys nothing and is just another way out.
        Veteran player({{"CurrentLevel", AllUnlocked}, {KeyOf(Grenade), -4}});
        player.EnterGame();
        player.Tap(ButtonOf(Grenade));
        player.TapWhenReady(wayOut, 1);
        EXPECT_TRUE(BarComesBack(player));
        EXPECT_EQ(player.Game().totalCoins, 700);
        EXPECT_EQ(player.Game().totalBalls, 20);
    }
}

TEST(Boosters, GrantsStopAtTheMaximumAndAnArmedOneEndsWithItsLevel) {
    Veteran player({{"CurrentLevel", AllUnlocked}});
    player.EnterGame();
    auto& inventory = *BoostersHandler::Instance(player.GetApp());
    // Added to what is already held, INT_MAX would overflow an int, so the grant has to be limited
    // before the sum is made.
    inventory.grenadeBooster->AddAmount(player.GetApp(), INT_MAX);
    player.Tap(ButtonOf(Grenade));
    player.Tap(ButtonOf(Grenade));
    player.GoHome();
    EXPECT_EQ(player.Store().GetInt(KeyOf(Grenade)), 2);
    // The grenade was armed but not thrown before the player went home, so nothing is left to
    // throw.
    EXPECT_FALSE(inventory.UseGrenade());

    // With inDebug set, a count of zero does not keep the booster from being used, and using it
    // does not take the count below zero.
    inventory.burstFireBooster->inDebug = true;
    inventory.burstFireBooster->amountRemaining = 0;
    inventory.UseBurstFireBooster();
    EXPECT_TRUE(inventory.UseBurstFire());
    EXPECT_EQ(inventory.burstFireBooster->amountRemaining, 0);
}

TEST(Boosters, NoneIsSpentOnALevelAlreadyWon) {
    for (const auto kind : {DoubleBalls, TripleRockets, Grenade, BurstFire, AdditionalBalls}) {
        SCOPED_TRACE(NameOf(kind));
        // The additional balls are still of use in the second before the win screen: they come with the
        // next level.
        const bool isOfUse = kind == AdditionalBalls;
        Veteran player({{"CurrentLevel", AllUnlocked}, {KeyOf(kind), 2}});
        player.EnterGame();
        player.ToppleEverything();
        // The waits add up: the button is tried at the moment of the win and again half a second
        // later.
        for (const double after : {0.0, 0.5}) {
            player.Wait(after);
            EXPECT_EQ(player.CanTap(ButtonOf(kind)), isOfUse) << after << " s after the last cube";
            if (player.CanTap(ButtonOf(kind))) player.Tap(ButtonOf(kind));
        }

        ASSERT_TRUE(player.WaitUntil(
            [&] { return player.Game().currentLevel == AllUnlocked + 1 && player.CanTap(ButtonOf(kind)); }));
        // The five extra balls need about a second to land before they count.
        player.Wait(1.1);
        EXPECT_EQ(player.Game().totalBalls, isOfUse ? 25 : 20);

        player.Relaunch();
        // The additional balls were tapped twice but cost one of the two. The other kinds could
        // not be tapped and keep both.
        EXPECT_EQ(BoostersHandler::Instance(player.GetApp())->Find(kind)->amountRemaining, isOfUse ? 1 : 2);
    }
}

TEST(Boosters, FiveMoreBallsCostOneBoosterHoweverOftenTheyArePressed) {
    Veteran player({{"CurrentLevel", AllUnlocked}, {"AutoPlay", 1}});
    player.EnterGame();
    player.Tap("InitializeBoosterPanel");
    // The second tap comes while five balls are already owed, so it must cost nothing.
    player.TapWhenReady(ButtonOf(AdditionalBalls));
    player.TapWhenReady(ButtonOf(AdditionalBalls));
    player.Tap("Play");
    EXPECT_TRUE(player.IsVisible("plusFiveBallAnim"));
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsVisible("plusFiveHandGuide"); }, 1.1));
    EXPECT_EQ(player.TextOf("ballText"), "25");
    // Read from the folder and not from the running game, so the mark is known to have reached the
    // disk.
    EXPECT_EQ(SavedStore(player.folder.Path()).Read()["IsFiveBallCalled"], Prefs::Value(1));

    // A third press during play, after the five have landed, neither adds balls nor takes another
    // booster.
    player.TapWhenReady(ButtonOf(AdditionalBalls));
    EXPECT_TRUE(BarComesBack(player));
    EXPECT_EQ(player.TextOf("ballText"), "25");
    EXPECT_EQ(player.Store().GetInt(KeyOf(AdditionalBalls)), 1);
}

TEST(Boosters, FiveMoreBallsComeWithTheNextLevelToOpen) {
    const auto playAgain = [](Veteran& player) {
        player.GoHome();
        player.Tap("Play");
    };
    // Gives up by spending the last ball and refusing more, and waits until the level has started
    // over.
    const auto giveUp = [](Veteran& player) {
        player.SpendLastBall();
        player.TapWhenReady("LevelFailed");
        ASSERT_TRUE(player.WaitUntil([&] { return player.log.Contains("Restart Game"); }));
    };
    const auto win = [](Veteran& player) {
        player.ToppleEverything();
        ASSERT_TRUE(player.WaitUntil([&] {
            return player.Game().currentLevel == AllUnlocked + 1 && player.CanTap("Open:QuitPanel");
        }));
    };
    // The next launch shows the menu, since the level was opened from there.
    const auto relaunch = [](int kills, bool isOrderly) {
        return [=](Veteran& player) {
            if (isOrderly) player.Quit();
            for (int kill = 0; kill < kills; ++kill) {
                player.Restart();
                player.Wait(0.1);
            }
            player.Restart();
            player.EnterGame();
            player.Tap("Play");
        };
    };
    enum class Taken { InPlay, InMenu, InMenuThenGone }; ///< The last: the game ends before the level opens.
    // One row tells where the booster is taken, how often it is tapped, how the level ends, and
    // how many balls the attempt after that must have: 25 if the five are still owed, 20 if they
    // have been given or lost.
    const struct {
        const char* story;
        Taken taken;
        int taps;
        std::optional<int> ballsAfterASecond; ///< Unset: the level ends within the second.
        std::function<void(Veteran&)> endLevel;
        int ballsOfNextAttempt;
    } cases[] = {
        {"taken in the menu", Taken::InMenu, 1, 25, playAgain, 20},
        // The five that have not landed go with their attempt.
        {"taken in the menu, then home within the second", Taken::InMenu, 1, std::nullopt, playAgain, 20},
        {"taken during play, then a win", Taken::InPlay, 1, 20, win, 25},
        {"taken during play, then a give-up", Taken::InPlay, 1, 20, giveUp, 25},
        {"taken during play, then home", Taken::InPlay, 1, 20, playAgain, 25},
        {"taken twice during play", Taken::InPlay, 2, 20, playAgain, 25},
        // What the booster owes is stored with its price, and a level that the game left before the five
        // landed has not had them.
        {"taken in the menu, then a quit", Taken::InMenuThenGone, 1, std::nullopt, relaunch(0, true), 25},
        {"taken in the menu, then a kill", Taken::InMenuThenGone, 1, std::nullopt, relaunch(0, false), 25},
        {"taken in the menu, then a kill within the second", Taken::InMenu, 1, std::nullopt,
         relaunch(0, false), 25},
        {"taken during play, then a quit", Taken::InPlay, 1, 20, relaunch(0, true), 25},
        {"taken during play, then a kill", Taken::InPlay, 1, 20, relaunch(0, false), 25},
        {"taken during play, then two kills", Taken::InPlay, 1, 20, relaunch(1, false), 25},
    };
    for (const auto& [story, taken, taps, ballsAfterASecond, endLevel, ballsOfNextAttempt] : cases) {
        SCOPED_TRACE(story);
        Veteran player({{"CurrentLevel", AllUnlocked}, {"AutoPlay", 1}});
        player.EnterGame();
        // Noted before the first tap, so the check below can tell that one booster was paid
        // however many taps there were.
        const int boosters =
            BoostersHandler::Instance(player.GetApp())->additionalBallsBooster->amountRemaining;
        player.Tap(taken == Taken::InPlay ? "Play" : "InitializeBoosterPanel");
        for (int tap = 0; tap < taps; ++tap) player.TapWhenReady(ButtonOf(AdditionalBalls));
        if (taken == Taken::InMenu) player.Tap("Play");

        // Only balls taken in the menu come with the level that is now open. Those taken in play
        // wait for the next, and in the third case no level is open yet.
        EXPECT_EQ(player.IsVisible("plusFiveBallAnim"), taken == Taken::InMenu);
        if (ballsAfterASecond) {
            player.Wait(1.1);
            EXPECT_EQ(player.TextOf("ballText"), std::to_string(*ballsAfterASecond));
        }
        endLevel(player);

        // More than the usual 20 means that five are owed, and then their animation has to show as
        // soon as the next attempt opens.
        const bool isOwed = ballsOfNextAttempt > GameManager::BallsPerAttempt;
        EXPECT_EQ(player.IsVisible("plusFiveBallAnim"), isOwed);
        player.Wait(1.1);
        EXPECT_EQ(player.Game().totalBalls, ballsOfNextAttempt);
        EXPECT_EQ(player.TextOf("ballText"), std::to_string(ballsOfNextAttempt));
        EXPECT_FALSE(player.IsVisible("plusFiveBallAnim"));
        EXPECT_EQ(player.Store().GetInt(KeyOf(AdditionalBalls)), boosters - 1);

        // Paid once: the launch after that opens its level with the usual balls.
        relaunch(0, false)(player);
        player.Wait(1.1);
        EXPECT_EQ(player.Game().totalBalls, GameManager::BallsPerAttempt);
    }
}

TEST(Boosters, TheLevelPanelShowsSlotsThatAreGiftedOnce) {
    Veteran player({{"CurrentLevel", 4}});
    player.EnterGame();
    player.GoHome();
    player.Tap("InitializeBoosterPanel");
    EXPECT_EQ(player.TextOf("boosterAmountText:0"), "3");
    EXPECT_EQ(player.TextOf("boosterUnlockText:1"), "Unlock Lv. 10");
    // The saved index goes into the list of levels as it is, so this is the difficulty of the
    // level that Play would open.
    EXPECT_EQ(player.Game().LevelDifficulty, player.Game().levels[4].difficulty);
}

TEST(Boosters, ThreeRocketsGatherUprightThenStrike) {
    Veteran player({{"CurrentLevel", 4}});
    player.EnterGame();
    App& app = player.GetApp();
    player.Tap(ButtonOf(TripleRockets));
    player.Wait(1);

    int upright = 0;
    app.scene.ForEach<RocketHandler>(
        [&](RocketHandler& rocket) { upright += rocket.GetObject().Forward().y > 0.99f; });
    EXPECT_EQ(upright, 3);
    // After one second the rockets are still gathering, so the strike must not have released
    // anything.
    EXPECT_FALSE(player.log.Contains("Released: "));

    player.Wait(1.4);
    EXPECT_TRUE(player.log.Contains("Released: "));
    EXPECT_EQ(app.scene.Find<RocketHandler>(), nullptr);
    // The rockets strike without a shot from the cannon and leave the 20 balls as they were.
    EXPECT_EQ(player.Game().totalBalls, 20);
}

TEST(Boosters, NoShotOutlivesItsLevel) {
    // The additional balls are left out because they fire nothing. The other four kinds are each
    // tried with a win and with a trip home, eight runs in all.
    for (const auto kind : {DoubleBalls, TripleRockets, Grenade, BurstFire})
        for (const bool wins : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, wins {}", NameOf(kind), wins));
            Veteran player({{"CurrentLevel", 9}});
            player.EnterGame();
            player.Tap(ButtonOf(kind));
            player.Touch({0.5f, 0.47f});
            if (wins) {
                player.ToppleEverything();
                // Long enough for the win screen to pass and the next level to open.
                player.Wait(6.1);
            } else {
                // Sooner than any finger could, so that the shot is still in the air.
                player.Game().GoToHome();
                player.Game().Play();
            }

            // Counted once the new level is open. Releases before that belong to the old one, but
            // a later one would mean that the shot had lived on.
            const int released = player.log.Count("Released: ");
            player.Wait(4);
            EXPECT_EQ(player.log.Count("Released: "), released);
            // A shot left over from the old level could also knock down cubes of the new one, and
            // they would count towards winning it.
            EXPECT_EQ(LevelManager::Instance(player.GetApp())->fallenCubes, 0);
        }
}

} // namespace Vantor
