#include "support/commit_watch.h"
#include "support/test_app.h"
#include "support/test_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <sqlite3.h>

namespace Vantor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Runs SQL on the store's file through a connection of its own, as another program would.
void Tamper(const TempDir& folder, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open((folder.Path() / "prefs.sqlite").c_str(), &database);
    const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(database);
    ASSERT_EQ(result, SQLITE_OK) << sql;
}

TEST(CommitWatch, TellsANumberFromItsDigitsAndReadsNumbersOfAnyRange) {
    const struct {
        const char* atLaunch; ///< The file's value of the key when the game loads it.
        const char* replaced; ///< What another program writes there once the game has loaded it.
        const char* fault;    ///< Empty for none.
    } cases[] = {
        {"1", "'1'", "Coins 1 (number) in the game but 1 (text) on disk"},
        {"'1'", "1", "Coins 1 (text) in the game but 1 (number) on disk"},
        {"1099511627776", "0", "Coins 1099511627776 in the game but 0 on disk"},
        {"1099511627776", "1099511627776", ""},
        {"-1099511627776", "-1099511627776", ""},
    };
    for (const auto& [atLaunch, replaced, fault] : cases) {
        SCOPED_TRACE(fmt::format("{}, then {}", atLaunch, replaced));
        TestApp app;
        Tamper(app.folder, fmt::format("REPLACE INTO prefs(key, value) VALUES('Coins', {})", atLaunch));
        app.Restart();
        const CommitWatch watch(*app);

        Tamper(app.folder, fmt::format("UPDATE prefs SET value = {} WHERE key = 'Coins'", replaced));
        // A commit of another key, which leaves the game's value of the first as it was.
        app->prefs.SetInt("Hearts", 5);
        app->prefs.Save();
        if (*fault)
            EXPECT_THAT(watch.Faults(), Contains(HasSubstr(fault)));
        else
            EXPECT_THAT(watch.Faults(), IsEmpty());
    }
}

TEST(TestPlayer, WatchesEveryLaunchButOneThatTheTestLeavesUnwatched) {
    static constexpr std::string_view Why = "the test says so";
    const struct {
        const char* before;
        void (*act)(TestPlayer&);
        bool isWatched;
    } cases[] = {
        {"as launched", [](TestPlayer&) {}, true},
        {"restarted after the watch began and before a turn",
         [](TestPlayer& player) {
             player.Watch();
             player.Restart();
         },
         true},
        {"restarted after a launch left unwatched",
         [](TestPlayer& player) {
             player.RunFrame();
             player.LeaveStoreUnwatched(Why);
             player.Restart();
         },
         true},
        {"left unwatched", [](TestPlayer& player) { player.LeaveStoreUnwatched(Why); }, false},
    };
    for (const auto& [before, act, isWatched] : cases) {
        SCOPED_TRACE(before);
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter intercepted(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            TestPlayer player;
            act(player);
            // The game goes on holding what the file no longer gets.
            player.GetApp().prefs.Close();
            player.GetApp().prefs.SetInt("Stray", 1);
            player.Wait(0.1);
        }
        std::vector<std::string> messages;
        for (int i = 0; i < failures.size(); ++i)
            messages.emplace_back(failures.GetTestPartResult(i).message());
        if (isWatched)
            EXPECT_THAT(messages,
                        Contains(HasSubstr("the turn ended with Stray 1 in the game but none on disk")));
        else
            EXPECT_THAT(messages, IsEmpty());
    }
}

} // namespace
} // namespace Vantor
