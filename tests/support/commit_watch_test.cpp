#include "support/commit_watch.h"
#include "support/test_app.h"

#include <gmock/gmock.h>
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

} // namespace
} // namespace Vantor
