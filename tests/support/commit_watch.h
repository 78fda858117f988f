#pragma once

#include "engine/app.h"

#include <map>

struct sqlite3;
struct sqlite3_stmt;

namespace Vantor {

/// Stored values with their types, by key; a key that is not stored is absent.
using StoredValues = std::map<std::string, Prefs::Value, std::less<>>;

/// A second connection to the store's file that only reads, as the next launch would after a kill.
class SavedStore {
public:
    explicit SavedStore(const std::filesystem::path& dataDir);

    /// Every key that the file holds, read as the game loads them: a whole number as a number whatever its
    /// range, and any other value as its text. Throws on a file it cannot read.
    StoredValues Read() const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _query;
};

/// Holds the store on disk against the game, and saves nothing itself.
///
/// A moment falls at the end of each turn of the game (a frame, a pause, a resume, a focus change, the quit),
/// after each commit that a test makes happen between turns by acting on the game directly, and wherever the
/// test calls `Moment`. After each commit the watch reads the file, which then holds what a kill at that
/// instant would leave. Every commit must leave every key as the game held it at the moment before it or at
/// the moment after, and at each moment the file must hold what the game holds. A grant that never reaches
/// the game's store is beyond it, since both sides then agree: a test sees that by what a relaunch finds.
class CommitWatch final : public Tracked {
public:
    /// The file need not yet hold what the game holds, such as progress just planted: from the end of the
    /// game's first turn on, it must.
    explicit CommitWatch(App& app);
    ~CommitWatch();

    /// Names what the game is made to do next, for the messages.
    void Doing(std::string step);

    /// Checks the commits since the last moment, and the file.
    void Moment();

    /// The first faults found, each with the frame in which it showed.
    const std::vector<std::string>& Faults() const { return _faults; }

    int Commits() const { return _commits; }

private:
    StoredValues OnDisk();
    void Fault(std::string fault);

    App& _app;
    SavedStore _file;
    std::string _step;
    StoredValues _atLastMoment;
    std::optional<std::uint64_t>
        _revisionAtLastMoment; ///< Of the game's store; none before the first moment.
    StoredValues _lastOnDisk;
    std::vector<StoredValues> _commitsSinceMoment;
    int _commits = 0;
    std::vector<std::string> _faults;
};

} // namespace Vantor
