#include "support/commit_watch.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <set>

namespace Vantor {
namespace {

constexpr std::size_t MostFaults = 5;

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

/// The keys of which any two of them hold different values, or which only some of them hold.
std::vector<std::string> Differing(std::initializer_list<const Stored*> stores) {
    std::set<std::string> keys;
    for (const Stored* stored : stores)
        for (const auto& entry : *stored) keys.insert(entry.first);
    std::erase_if(keys, [&](const std::string& key) {
        return std::ranges::all_of(stores, [&](const Stored* stored) {
            return ValueOf(*stored, key) == ValueOf(**stores.begin(), key);
        });
    });
    return {keys.begin(), keys.end()};
}

} // namespace

SavedStore::SavedStore(const std::filesystem::path& dataDir)
    : _database(nullptr, &sqlite3_close), _query(nullptr, &sqlite3_finalize) {
    sqlite3* database = nullptr;
    const auto file = dataDir / "prefs.sqlite";
    const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    _database.reset(database);
    if (opened != SQLITE_OK) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key, value FROM prefs", -1, &query, nullptr) != SQLITE_OK)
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

CommitWatch::CommitWatch(App& app) : _app(app), _file(app.dataDir) {
    _atLastMoment = Held();
    _lastOnDisk = OnDisk();

    app.prefs.afterCommit = [this] {
        ++_commits;
        _commitsSinceMoment.push_back(_lastOnDisk = OnDisk());
        // Between turns only a test acts, and each of its calls is a moment of its own.
        if (!_app.IsInTurn()) Moment();
    };
    app.onSettled.Listen(*this, [this] { Moment(); });
}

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

    Stored held = Held();
    for (const Stored& saved : _commitsSinceMoment) {
        if (saved == _atLastMoment || saved == held) continue;
        std::vector<std::string> mixed;
        for (const std::string& key : Differing({&_atLastMoment, &held, &saved}))
            mixed.push_back(fmt::format("{} {} -> {}, saved {}", key, Shown(_atLastMoment, key),
                                        Shown(held, key), Shown(saved, key)));
        Fault(fmt::format("a commit left neither side of its turn: {}", fmt::join(mixed, "; ")));
    }

    if (held != _lastOnDisk)
        for (const std::string& key : Differing({&held, &_lastOnDisk}))
            Fault(fmt::format("the turn ended with {} {} in the game but {} on disk", key, Shown(held, key),
                              Shown(_lastOnDisk, key)));
    _atLastMoment = std::move(held);
    _commitsSinceMoment.clear();
}

Stored CommitWatch::Held() const {
    Stored held;
    for (const std::string& key : _app.prefs.Keys()) held.emplace(key, TextOf(_app.prefs, key.c_str()));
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
