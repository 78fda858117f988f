#include "support/commit_watch.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

namespace Vantor {
namespace {

constexpr std::size_t MostFaults = 5;

/// Each is compared as a whole. A commit may bring the ledger up to date apart from the progress, but never
/// half of either.
const std::vector<std::vector<std::string>>& Groups() {
    static const std::vector<std::vector<std::string>> groups{{ProgressKeys.begin(), ProgressKeys.end()},
                                                              {ReminderLedgerKey}};
    return groups;
}

std::vector<std::string> WatchedKeys() {
    std::vector<std::string> keys;
    for (const auto& group : Groups()) keys.insert(keys.end(), group.begin(), group.end());
    return keys;
}

std::optional<std::string> ValueOf(const Stored& stored, const std::string& key) {
    const auto found = stored.find(key);
    return found == stored.end() ? std::nullopt : std::optional(found->second);
}

std::string Shown(const Stored& stored, const std::string& key) {
    constexpr std::size_t Longest = 24;
    const std::string text = ValueOf(stored, key).value_or("none");
    if (text.size() <= Longest) return text;
    return fmt::format("{}... ({} characters)", text.substr(0, Longest), text.size());
}

bool SameIn(const std::vector<std::string>& group, const Stored& one, const Stored& other) {
    return std::ranges::all_of(
        group, [&](const std::string& key) { return ValueOf(one, key) == ValueOf(other, key); });
}

} // namespace

SavedStore::SavedStore(const std::filesystem::path& dataDir, const std::vector<std::string>& keys)
    : _database(nullptr, &sqlite3_close), _query(nullptr, &sqlite3_finalize) {
    sqlite3* database = nullptr;
    const auto file = dataDir / "prefs.sqlite";
    const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    _database.reset(database);
    if (opened != SQLITE_OK) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    const std::string sql =
        fmt::format("SELECT key, value FROM prefs WHERE key IN ('{}')", fmt::join(keys, "', '"));
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &query, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database));
    _query.reset(query);
}

Stored SavedStore::Read() const {
    sqlite3_stmt* query = _query.get();
    Stored saved;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(query)) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        if (sqlite3_column_type(query, 1) == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(query, 1);
            saved[key] = std::to_string(std::in_range<int>(number) ? number : 0);
        } else {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(query, 1));
            saved[key] = text ? std::string(text, sqlite3_column_bytes(query, 1)) : std::string();
        }
    }
    sqlite3_reset(query);
    if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_database.get()));
    return saved;
}

CommitWatch::CommitWatch(App& app) : _app(app), _file(app.dataDir, WatchedKeys()) {
    _atLastMoment = Held();
    _commitsSinceMoment.push_back(OnDisk());
    Moment();

    app.prefs.afterCommit = [this] {
        ++_commits;
        _commitsSinceMoment.push_back(OnDisk());
    };
    app.onPoll.Listen(*this, [this] { Moment(); });
    app.onDraw.Listen(*this, [this] { Moment(); });
}

CommitWatch::~CommitWatch() {
    _app.prefs.afterCommit = nullptr;
}

void CommitWatch::Doing(std::string step) {
    _step = std::move(step);
}

void CommitWatch::Moment() {
    const Stored held = Held();
    for (const Stored& saved : _commitsSinceMoment)
        for (const auto& group : Groups()) {
            if (SameIn(group, saved, _atLastMoment) || SameIn(group, saved, held)) continue;
            std::vector<std::string> mixed;
            for (const std::string& key : group)
                if (ValueOf(saved, key) != ValueOf(_atLastMoment, key) ||
                    ValueOf(saved, key) != ValueOf(held, key))
                    mixed.push_back(fmt::format("{} {} -> {}, saved {}", key, Shown(_atLastMoment, key),
                                                Shown(held, key), Shown(saved, key)));
            Fault(fmt::format("a commit left neither side of its frame: {}", fmt::join(mixed, "; ")));
        }

    // With no commit since the last moment, the file still holds what the game held then.
    const Stored& onDisk = _commitsSinceMoment.empty() ? _atLastMoment : _commitsSinceMoment.back();
    for (const std::string& key : WatchedKeys())
        if (ValueOf(onDisk, key) != ValueOf(held, key))
            Fault(fmt::format("the frame ended with {} {} in the game but {} on disk", key, Shown(held, key),
                              Shown(onDisk, key)));
    _atLastMoment = held;
    _commitsSinceMoment.clear();
}

Stored CommitWatch::Held() const {
    Stored held;
    for (const std::string& key : WatchedKeys())
        if (_app.prefs.Has(key)) held[key] = TextOf(_app.prefs, key.c_str());
    return held;
}

Stored CommitWatch::OnDisk() {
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
