/*
 * Compares the preferences held in memory with those on disk and turns each mismatch into a
 * message. The constructor takes a first snapshot of both sides, then hooks the store's commits
 * and the end of turns. A commit adds a fresh reading of the file to a list; `Moment` judges that
 * list against the values held at the last moment and now, then empties it. Snapshots are whole
 * maps compared with ==, and the helpers up here work out which keys to name.
 */
#include "support/commit_watch.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <set>

namespace Vantor {
namespace {

constexpr std::size_t MostFaults = 5;

const Prefs::Value* ValueOf(const StoredValues& stored, std::string_view key) {
    const auto found = stored.find(key);
    return found == stored.end() ? nullptr : &found->second;
}

// Cuts long text for the messages: 30 characters show as the first 24 and "... (30 characters)".
std::string Shown(const Prefs::Value* value, bool withType) {
    constexpr std::size_t Longest = 24;
    if (!value) return "none";
    if (const auto* number = std::get_if<std::int64_t>(value))
        return withType ? fmt::format("{} (number)", *number) : std::to_string(*number);
    const std::string& text = std::get<std::string>(*value);
    std::string shown = text.size() <= Longest
                            ? text
                            : fmt::format("{}... ({} characters)", text.substr(0, Longest), text.size());
    return withType ? fmt::format("{} (text)", shown) : shown;
}

/// The key as each of the stores holds it, with the types when they hold it in different types, as they
/// would a number and a text of the same digits.
std::vector<std::string> ShownIn(std::initializer_list<const StoredValues*> stores, std::string_view key) {
    // Stores without the key add no type, so 1 against none stays plain, while the number 1
    // against the text "1" gives two types and both are labelled.
    std::set<std::size_t> types;
    for (const StoredValues* stored : stores)
        if (const Prefs::Value* value = ValueOf(*stored, key)) types.insert(value->index());
    std::vector<std::string> shown;
    for (const StoredValues* stored : stores) shown.push_back(Shown(ValueOf(*stored, key), types.size() > 1));
    return shown;
}

/// The keys of which any two of them hold different values or types, or which only some of them hold.
std::vector<std::string> Differing(std::initializer_list<const StoredValues*> stores) {
    std::set<std::string> keys;
    for (const StoredValues* stored : stores)
        for (const auto& entry : *stored) keys.insert(entry.first);
    // When either pointer is null the pointers themselves are compared, which match only if both
    // are null. A key that the first store lacks and another holds is therefore kept as differing.
    std::erase_if(keys, [&](const std::string& key) {
        const Prefs::Value* first = ValueOf(**stores.begin(), key);
        return std::ranges::all_of(stores, [&](const StoredValues* stored) {
            const Prefs::Value* value = ValueOf(*stored, key);
            return value && first ? *value == *first : value == first;
        });
    });
    return {keys.begin(), keys.end()};
}

StoredValues ValuesIn(const Prefs& prefs) {
    StoredValues values;
    for (const std::string& key : prefs.Keys()) values.emplace(key, *prefs.Find(key));
    return values;
}

} // namespace

// The query is declared after the database and so is destroyed first, as sqlite3_close refuses a
// connection that still has statements.
SavedStore::SavedStore(const std::filesystem::path& dataDir)
    : _database(nullptr, &sqlite3_close), _query(nullptr, &sqlite3_finalize) {
    sqlite3* database = nullptr;
    const auto file = dataDir / "prefs.sqlite";
    const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a connection even when
    // opening fails, and that must be closed too.
    _database.reset(database);
    if (opened != SQLITE_OK) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key, value FROM prefs", -1, &query, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database));
    _query.reset(query);
}

StoredValues SavedStore::Read() const {
    sqlite3_stmt* query = _query.get();
    StoredValues saved;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(query)) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        if (sqlite3_column_type(query, 1) == SQLITE_INTEGER) {
            saved[key] = std::int64_t{sqlite3_column_int64(query, 1)};
        } else {
            // SQLite gives a null pointer for an empty blob, and for NULL, so both read as empty
            // text. Taking the length from SQLite keeps zero bytes inside a value.
            const auto* text = static_cast<const char*>(sqlite3_column_blob(query, 1));
            saved[key] = text ? std::string(text, sqlite3_column_bytes(query, 1)) : std::string();
        }
    }
    // Rewinds the statement for the next call and ends its read of the file. It comes before the
    // throw, so a failed read leaves the statement ready as well.
    sqlite3_reset(query);
    if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_database.get()));
    return saved;
}

CommitWatch::CommitWatch(App& app) : _app(app), _file(app.dataDir) {
    _atLastMoment = ValuesIn(app.prefs);
    _lastOnDisk = OnDisk();

    // The reading is stored before `Moment` runs, so a commit between turns is judged at once. One
    // within a turn waits for `onSettled`, when the values after the turn are known.
    app.prefs.afterCommit = [this] {
        ++_commits;
        _commitsSinceMoment.push_back(_lastOnDisk = OnDisk());
        // Between turns only a test acts, and each of its calls is a moment of its own.
        if (!_app.IsInTurn()) Moment();
    };
    app.onSettled.Listen(*this, [this] { Moment(); });
}

// The hook captures this watch, so it must go before the watch does; the game has to outlive the
// watch.
CommitWatch::~CommitWatch() {
    _app.prefs.afterCommit = nullptr;
}

void CommitWatch::Doing(std::string step) {
    _step = std::move(step);
}

void CommitWatch::Moment() {
    // With no change in the game and no commit, what was found at the last moment stands.
    if (_commitsSinceMoment.empty() && _app.prefs.Revision() == _revisionAtLastMoment) return;
    _revisionAtLastMoment = _app.prefs.Revision();

    StoredValues held = ValuesIn(_app.prefs);
    for (const StoredValues& saved : _commitsSinceMoment) {
        // A commit must match one side as a whole. If Coins and Hearts go from 1 and 2 to 3 and 4,
        // a saved 3 and 2 matches neither, and both keys are reported.
        if (saved == _atLastMoment || saved == held) continue;
        std::vector<std::string> mixed;
        for (const std::string& key : Differing({&_atLastMoment, &held, &saved})) {
            const auto shown = ShownIn({&_atLastMoment, &held, &saved}, key);
            mixed.push_back(fmt::format("{} {} -> {}, saved {}", key, shown[0], shown[1], shown[2]));
        }
        Fault(fmt::format("a commit left neither side of its turn: {}", fmt::join(mixed, "; ")));
    }

    // Uses the reading from the latest commit, or from the constructor if there was none, and does
    // not read the file again.
    if (held != _lastOnDisk)
        for (const std::string& key : Differing({&held, &_lastOnDisk})) {
            const auto shown = ShownIn({&held, &_lastOnDisk}, key);
            Fault(
                fmt::format("the turn ended with {} {} in the game but {} on disk", key, shown[0], shown[1]));
        }
    _atLastMoment = std::move(held);
    _commitsSinceMoment.clear();
}

// A failed read becomes a fault and an empty snapshot, so that the exception does not pass through
// the game's commit.
StoredValues CommitWatch::OnDisk() {
    try {
        return _file.Read();
    } catch (const std::runtime_error& error) {
        Fault(fmt::format("the file cannot be read: {}", error.what()));
        return {};
    }
}

void CommitWatch::Fault(std::string fault) {
    if (_faults.size() < MostFaults)
        _faults.push_back(
            fmt::format("{}frame {}: {}", _step.empty() ? "" : _step + ", ", _app.clock.Frame(), fault));
}

} // namespace Vantor
