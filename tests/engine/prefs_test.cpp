/*
 * Checks that Prefs brings changes to its SQLite file whole or not at all, and tells callers
 * truthfully what became of them. Set changes a value, Save asks for a commit, and an open Batch
 * or Hold puts that commit off until its scope ends. Connect opens a second connection to the same
 * file, used either to read what is really committed or to take the write lock so that saves fail.
 * Restart and new Prefs objects show what a later run would find.
 */
#include "core/files.h"
#include "support/test_app.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace Vantor {
namespace {

/// A second connection, as an outside tool would open.
auto Connect(const TempDir& folder) {
    sqlite3* database = nullptr;
    sqlite3_open((folder.Path() / "prefs.sqlite").c_str(), &database);
    // Closing a connection also rolls back its open transaction, so resetting this pointer is
    // enough to give up a lock.
    return std::unique_ptr<sqlite3, decltype(&sqlite3_close)>(database, &sqlite3_close);
}

TEST(Prefs, AKillKeepsWhatWasSavedAndNoHalfOfABatch) {
    TestApp app;
    app->prefs.SetInt("Coins", 700);
    app->prefs.SetString("Ticks", "0123");
    app->prefs.SetInt("Gone", 1);
    app->prefs.Save();
    app->prefs.Delete("Gone");
    app->prefs.Save();
    {
        const Prefs::Batch purchase(app->prefs);
        app->prefs.SetInt("Coins", 0);
        app->prefs.Save();
        // Closes while the batch is still open, as a kill in the middle of a purchase would. The
        // zero saved inside must not reach the file, neither now nor when the batch's destructor
        // runs.
        app->prefs.Close();
    }
    app.Restart();
    EXPECT_EQ(app->prefs.GetInt("Coins"), 700);
    EXPECT_EQ(app->prefs.GetString("Ticks"), "0123");
    // Text that looks like a number stays text: asking for an integer yields the default, not 123.
    EXPECT_EQ(app->prefs.GetInt("Ticks", -1), -1);
    EXPECT_FALSE(app->prefs.Has("Gone"));
}

TEST(Prefs, TellsOfEachCommitOnceTheFileHoldsIt) {
    TestApp app;
    Prefs& prefs = app->prefs;
    auto reader = Connect(app.folder);
    std::vector<std::string> seen;
    // Reads through the other connection, which sees committed data only. A notice that came
    // before the commit would therefore record the old value.
    prefs.afterCommit = [&] {
        sqlite3_exec(
            reader.get(), "SELECT value FROM prefs WHERE key = 'Coins'",
            [](void* out, int, char** values, char**) {
                // SQLite takes a plain function pointer, so the lambda can capture nothing and
                // gets the list through the void pointer.
                static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
                return 0;
            },
            &seen, nullptr);
    };
    prefs.SetInt("Coins", 1);
    prefs.Save();
    // Nothing has changed since the last save, so this one must not bring another notice.
    prefs.Save();
    {
        const Prefs::Batch purchase(prefs);
        prefs.SetInt("Coins", 2);
        prefs.Save();
        prefs.SetInt("Coins", 3);
        prefs.Save();
    }
    try {
        const Prefs::Hold brokenOff(prefs);
        prefs.SetInt("Coins", 5);
        prefs.Save();
        // The exception unwinds through the Hold, which must then drop the 5 instead of committing
        // it.
        throw std::runtime_error("the turn breaks off");
    } catch (const std::runtime_error&) {
    }
    auto blocker = Connect(app.folder);
    // Takes the write lock at once without writing anything, so the next commit from Prefs is
    // refused.
    ASSERT_EQ(sqlite3_exec(blocker.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    prefs.SetInt("Coins", 4);
    EXPECT_FALSE(prefs.Save());
    // 1 comes from the first save and 3 from the batch as a whole. The 2 was overwritten within
    // the batch, the 5 was dropped and the 4 was blocked.
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "3"}));
}

TEST(Prefs, TellsEachSaveWhatBecameOfTheCommitThatCarriesIt) {
    using Around = void (*)(Prefs&, const std::function<void()>& save, std::vector<std::string>& seen);
    const struct {
        const char* around;
        Around run;
        std::vector<std::string> seen; ///< With "told" where the save is told what became of it.
        // Whether the values would reach the file if no other connection held the lock.
        bool commits;
    } cases[] = {
        {"nothing", [](Prefs&, const auto& save, auto&) { save(); }, {"told", "asked", "ended"}, true},
        {"a hold",
         [](Prefs& prefs, const auto& save, auto&) {
             const Prefs::Hold turn(prefs);
             save();
         },
         {"asked", "told", "ended"},
         true},
        {"a batch in a hold",
         [](Prefs& prefs, const auto& save, auto& seen) {
             const Prefs::Hold turn(prefs);
             {
                 const Prefs::Batch purchase(prefs);
                 save();
             }
             // Stands between the two scope ends, and so shows that the inner batch leaves both
             // the commit and the answer to the hold around it.
             seen.emplace_back("batch ended");
         },
         {"asked", "batch ended", "told", "ended"},
         true},
        {"a hold that breaks off",
         [](Prefs& prefs, const auto& save, auto&) {
             const Prefs::Hold turn(prefs);
             save();
             throw std::runtime_error("the turn breaks off");
         },
         {"asked", "told", "ended"},
         false},
    };
    for (const auto& [around, run, told, commits] : cases)
        for (const bool isBlocked : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", around, isBlocked ? "blocked" : "free"));
            // A new app for each round, so that the count of commits starts from zero and no lock
            // is left over.
            TestApp app;
            Prefs& prefs = app->prefs;
            auto blocker = Connect(app.folder);
            if (isBlocked) {
                ASSERT_EQ(sqlite3_exec(blocker.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr),
                          SQLITE_OK);
            }
            std::vector<std::string> seen;
            const auto save = [&] {
                prefs.SetInt("Coins", 1);
                prefs.Save([&](bool isSaved) { seen.emplace_back(isSaved ? "saved" : "not saved"); });
                // Noted after Save returns. An answer listed before it was given inside Save, one
                // after it when a scope ended.
                seen.emplace_back("asked");
            };
            try {
                run(prefs, save, seen);
            } catch (const std::runtime_error&) {
            }
            seen.emplace_back("ended");

            const bool isSaved = commits && !isBlocked;
            std::vector<std::string> expected = told;
            // The order of events is the same whether the commit succeeds or fails, so one list
            // serves both and only the answer's wording is filled in.
            std::ranges::replace(expected, std::string("told"), std::string(isSaved ? "saved" : "not saved"));
            EXPECT_EQ(seen, expected);
            // A blocked or dropped commit must not be counted.
            EXPECT_EQ(prefs.Commits(), isSaved ? 1U : 0U);
        }
}

/// Does what it is given in each turn of the game that reaches it.
struct Saver : Component {
    std::function<void()> act = [] {};
    void OnFrame() override { act(); }
    void OnPause(bool) override { act(); }
    void OnFocus(bool) override { act(); }
    void OnQuit() override { act(); }
};

TEST(Prefs, EachTurnOfTheGameReachesTheFileWholeAndOnlyIfItAskedToSave) {
    const struct {
        const char* turn;
        void (*run)(TestApp&);
        bool savesItself; ///< As the app does on pause and on quit.
    } turns[] = {
        {"frame", [](TestApp& app) { app.Frames(); }, false},
        {"pause", [](TestApp& app) { app->SetPaused(true); }, true},
        {"focus", [](TestApp& app) { app->SetFocused(false); }, false},
        {"quit", [](TestApp& app) { app->Quit(); }, true},
    };
    for (const auto& [turn, run, savesItself] : turns)
        for (const bool asksToSave : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", turn, asksToSave ? "saved" : "only set"));
            TestApp app;
            Saver& saver = app.Add<Saver>();
            // Lets a frame pass while the saver still does nothing, so the turn under test is the
            // first to change a value.
            app.Frames();
            auto reader = Connect(app.folder);
            std::vector<std::string> commits;
            app->prefs.afterCommit = [&] {
                sqlite3_exec(
                    reader.get(), "SELECT group_concat(key || '=' || value, ' ') FROM prefs",
                    [](void* out, int, char** values, char**) {
                        // On an empty table group_concat gives NULL, which must not be turned into
                        // a string.
                        static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
                        return 0;
                    },
                    &commits, nullptr);
            };
            int settled = 0;
            app->onSettled.Listen(*app, [&] {
                ++settled;
                // Checked inside the listener, because the commit has to be complete before the
                // app announces that the turn has settled.
                EXPECT_EQ(commits.size(), asksToSave || savesItself ? 1U : 0U) << "by the end of the turn";
            });
            // Asks for up to three saves, one of them in a batch, with values set in between.
            // Together they have to arrive as a single commit.
            saver.act = [&] {
                Prefs& prefs = app->prefs;
                prefs.SetInt("Coins", 100);
                if (asksToSave) prefs.Save();
                if (asksToSave) {
                    const Prefs::Batch purchase(prefs);
                    prefs.SetInt("Booster", 1);
                    prefs.Save();
                }
                prefs.SetInt("Hearts", 4);
                if (asksToSave) prefs.Save();
                // Acts once only, or later turns would save again. It has to be the last
                // statement, since assigning to act destroys the very closure that is running.
                saver.act = [] {};
            };
            run(app);
            EXPECT_EQ(settled, 1);
            const std::vector<std::string> whole{asksToSave ? "Booster=1 Coins=100 Hearts=4"
                                                            : "Coins=100 Hearts=4"};
            // With no save asked for, frame and focus write nothing, while pause and quit still
            // write Coins and Hearts in one commit.
            EXPECT_EQ(commits, asksToSave || savesItself ? whole : std::vector<std::string>{});
        }
}

TEST(Prefs, ADamagedFileIsSetAsideEachTime) {
    const Log::Capture log;
    const TempDir folder;
    for (const std::string number : {"1", "2"}) {
        // The number makes the two damaged files differ, so each copy set aside can be matched to
        // its own round.
        const std::string garbage = "not a database " + number + std::string(4096, '#');
        WriteFile(folder.Path() / "prefs.sqlite", garbage);
        Prefs prefs(folder.Path());
        prefs.SetInt("Coins", 5);
        EXPECT_TRUE(prefs.Save());
        // The second copy gets a name of its own and leaves the first in place.
        EXPECT_EQ(ReadFile(folder.Path() / ("prefs.sqlite.damaged-" + number)), garbage);
    }
    EXPECT_EQ(log.Count("starting fresh"), 2);
}

TEST(Prefs, AFailedSaveIsLoggedAndTriedAgain) {
    TestApp app;
    auto blocker = Connect(app.folder);
    ASSERT_EQ(sqlite3_exec(blocker.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    app->prefs.SetInt("Coins", 9);
    EXPECT_FALSE(app->prefs.Save());
    EXPECT_TRUE(app.log.Contains("Saving failed"));

    // Ends the blocking transaction along with its connection.
    blocker.reset();
    // No value has been set since the failure, so this works only if the failed save kept its
    // change pending.
    EXPECT_TRUE(app->prefs.Save());
    app.Restart();
    EXPECT_EQ(app->prefs.GetInt("Coins"), 9);
}

TEST(Prefs, NeverOverwritesProgressThatItCouldNotRead) {
    const Log::Capture log;
    const TempDir folder;
    const auto file = folder.Path() / "prefs.sqlite";
    {
        // Lives in its own scope because a folder admits one open Prefs at a time.
        Prefs saved(folder.Path());
        saved.SetInt("Coins", 5000);
        saved.Save();
    }
    {
        // With a folder in the place of its log, the file opens neither for writing nor for reading.
        std::filesystem::create_directory(file.string() + "-wal");
        Prefs blind(folder.Path());
        ASSERT_FALSE(blind.Has("Coins"));
        // From here on the file could be written again. The save must still be refused, since this
        // object never learned what the file holds.
        std::filesystem::remove(file.string() + "-wal");
        blind.SetInt("Coins", 700);
        EXPECT_FALSE(blind.Save());
    }
    EXPECT_EQ(Prefs(folder.Path()).GetInt("Coins"), 5000);
}

TEST(Prefs, RefusesASecondCopyOnTheSameFolder) {
    const TestApp app;
    // The app already has its own Prefs open on this folder.
    EXPECT_THROW(Prefs second(app.folder.Path()), std::runtime_error);
}

} // namespace
} // namespace Vantor
