#pragma once

#include "engine/app.h"
#include "support/stored_progress.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Vantor {

/// A second connection to the store's file that only reads, as the next launch would after a kill.
class SavedStore {
public:
    SavedStore(const std::filesystem::path& dataDir, const std::vector<std::string>& keys);

    /// Those of the keys that the file holds, read as the game reads them. Throws on a file it cannot read.
    Stored Read() const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _query;
};

/// Holds the store on disk against the game, through a launch, and saves nothing itself.
///
/// A moment falls in each frame once its input is handled, and again once the frame is drawn, and wherever
/// the test calls `Moment` after acting between frames. After each commit the watch reads the file, which
/// then holds what a kill at that instant would leave. The progress and money, and on its own the reminder
/// ledger, must each be left by every commit as the game held them at the moment before it or at the moment
/// after; and at each moment the file must hold what the game holds.
class CommitWatch final : public Tracked {
public:
    /// The file must already hold what the game holds.
    explicit CommitWatch(App& app);
    ~CommitWatch();

    /// Names what the game is made to do next, for the messages.
    void Doing(std::string step);

    /// Checks the commits since the last moment, and the file. Call it after acting between frames.
    void Moment();

    /// The first faults found, each with the frame in which it showed.
    const std::vector<std::string>& Faults() const { return _faults; }

    int Commits() const { return _commits; }

private:
    Stored Held() const;
    Stored OnDisk();
    void Fault(std::string fault);

    App& _app;
    SavedStore _file;
    std::string _step;
    Stored _atLastMoment;
    std::vector<Stored> _commitsSinceMoment;
    int _commits = 0;
    std::vector<std::string> _faults;
};

} // namespace Vantor
