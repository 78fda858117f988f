/*
 * Damages a real save with SQL and checks that the game still starts, lets a level be won and
 * holds no negative balance. One won save serves as the model; each trial copies it into a new
 * player's folder, overwrites the chosen values and restarts that player. Parameter 0 damages all
 * keys at once, and long runs also go through the keys one by one, split among the parameters.
 */
#include "support/random_player.h"
#include "support/soak.h"
#include "support/veteran.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace Vantor {
namespace {

/// As SQL, since the game itself could not store most of them.
constexpr const char* BadValues[] = {
    "'garbage ,;=|{[ %s {}'",
    "x'ff00fe80c3'",
    "''",
    "NULL",
    "1.5e308",
    "CASE typeof(value) WHEN 'text' THEN 1 ELSE CAST(value AS TEXT) END",
    "substr(value, 1, length(value) / 2)",
    "-1",
    "2147483647",
    "-2147483648",
    "9223372036854775807",
    "'1'",
    "'3155378975999999999'", // the last instant
    "'9223372036854775807'",
    "'-9223372036854775808'",
    "'2147483647,-2147483648,0,99999999999'",
    "'9223372036854775807=coins:2147483647;1=hearts:-1'",
    "'coins:2147483647|hearts:2147483647'",
    R"('{"events":[{},{"kind":"adrev","adRevenue":1e308,"adTypeCode":-1,"name":7,"parameters":[0,{"type":"long"}]}]}')",
};

/// Gives the first column of each row.
std::vector<std::string> Query(const std::filesystem::path& folder, const std::string& sql) {
    std::vector<std::string> rows;
    // Has no captures, since sqlite3_exec takes a plain function pointer; the list travels through
    // the void pointer instead. Returning anything but SQLITE_OK would stop the query.
    const auto addRow = [](void* list, int, char** columns, char**) {
        static_cast<decltype(rows)*>(list)->emplace_back(columns[0]);
        return SQLITE_OK;
    };
    sqlite3* database = nullptr;
    sqlite3_open((folder / "prefs.sqlite").c_str(), &database);
    // sqlite3_exec runs several statements parted by semicolons, on which the copying and damaging
    // below rely. Statements without rows leave the list empty.
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), addRow, &rows, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
    return rows;
}

void WinALevel(Veteran& player) {
    RandomPlayer(player, 0).ReachLevel();
    player.ToppleEverything();
    // A failed ASSERT_TRUE leaves only this function, so the caller goes on with its own checks.
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsVisible("CompletePanel"); }));
    player.Wait(5);
}

/// Starts from a real save, so that a key added to the game is covered without being named here.
class DamagedStore : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        WinALevel(_original);
        // The quit comes first so that no game is running on the file while it is edited. OR
        // IGNORE keeps the rows that the save already has and adds the others, so keys that this
        // win did not write can be damaged too.
        _original.Quit();
        Query(_original.folder.Path(), R"(
            INSERT OR IGNORE INTO prefs VALUES
                ('RemoveAds', ''), ('Hearts', 2), ('HeartTimer', ''), ('UnlimitedHeartsUntil', ''),
                ('Sound', 1), ('MUsic', 1), ('Vibration', 1), ('IsFiveBallCalled', 0),
                ('Booster_DoubleBalls', 1), ('Booster_TripleRockets', 1), ('Booster_Grenade', 1),
                ('Booster_BurstFire', 1), ('Booster_AdditionalBalls', 1),
                ('DailyReward_FreeClaimedDays', ''), ('DailyReward_PremiumClaimedDays', ''),
                ('DailyReward_CompletedCountedDays', ''), ('DailyReward_CompletedDays', 0),
                ('DailyReward_PremiumPurchased', 0),
                ('Notif_PendingReward', ''), ('Notif_ClaimedFireTicks', ''), ('Notif_LastRewardDay', ''))");
    }

    std::vector<std::string> Keys() const {
        // Sorted, so that an index means the same key in each share.
        return Query(_original.folder.Path(), "SELECT key FROM prefs ORDER BY key");
    }

    /// `key` is a pattern, as for a file name.
    void ExpectPlayable(const std::string& key, const char* value) const {
        SCOPED_TRACE(fmt::format("{} = {}", key, value));
        Veteran player;
        // The new store takes over the model's rows, and only then is the value worked out for
        // each matching row: halving a text of 7 characters keeps 3. GLOB minds upper and lower
        // case, and a key without wildcards matches only itself.
        Query(player.folder.Path(),
              fmt::format(
                  "ATTACH '{}/prefs.sqlite' AS original; REPLACE INTO prefs SELECT * FROM original.prefs;"
                  "UPDATE prefs SET value = {} WHERE key GLOB '{}'",
                  _original.folder.Path().string(), value, key));
        player.Restart();
        player.EnterGame();
        EXPECT_NO_THROW(WinALevel(player));
        player.Pause();
        player.Resume();

        EXPECT_GE(player.Game().totalCoins, 0);
        EXPECT_GE(player.Game().totalHeart, 0);
        for (const auto& booster : BoostersHandler::Instance(player.GetApp())->boosterData)
            EXPECT_GE(booster.amountRemaining, 0);
        player.Quit();
    }

private:
    Veteran _original{{{"CurrentLevel", 12}}};
};

TEST_P(DamagedStore, StillStartsAGameThatCanBeWon) {
    if (GetParam() == 0)
        for (const char* value : BadValues) ExpectPlayable("*", value);
    if (!Soak::IsLong()) return;

    // One key at a time, since damage to one can hide damage to another.
    const std::vector<std::string> keys = Keys();
    // Steps by the number of shares: with 4 of them, parameter 1 would take keys 1, 5, 9 and so
    // on, so no two parameters below that number test the same key.
    for (std::size_t i = GetParam(); i < keys.size(); i += Soak::Shares)
        for (const char* value : BadValues) ExpectPlayable(keys[i], value);
    fmt::print("a share of {} keys, each with {} values\n", keys.size(), std::size(BadValues));
}

INSTANTIATE_TEST_SUITE_P(Soak, DamagedStore, Soak::Seeds(1));

} // namespace
} // namespace Vantor
