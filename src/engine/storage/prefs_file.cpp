#include "engine/storage/prefs_file.h"

#include "core/log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace Vantor {
namespace {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}

    /// A plain error from our fixed statements means that the file holds some other table.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK)
            throw DatabaseError(database);
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// The text is not copied, and must outlive the next step, which lets go of it.
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    void Bind(int index, std::int64_t number) { sqlite3_bind_int64(_statement, index, number); }

    /// True with a row to read; false at the end, ready to run again.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) throw DatabaseError(_database);
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
        return false;
    }

    std::string TextAt(int column) const {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

    Prefs::Value ValueAt(int column) const {
        if (sqlite3_column_type(_statement, column) != SQLITE_INTEGER) return TextAt(column);
        return std::int64_t{sqlite3_column_int64(_statement, column)};
    }

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw DatabaseError(database);
}

} // namespace

/// Prepared once for each connection, as outboxes save on every change. A whole outbox is one long value,
/// which SQLite replaces in a good deal less time than it updates.
struct PrefsFile::Statements {
    explicit Statements(sqlite3* database)
        : begin(database, "BEGIN IMMEDIATE"), commit(database, "COMMIT"),
          store(database, "REPLACE INTO prefs(key, value) VALUES(?1, ?2)"),
          remove(database, "DELETE FROM prefs WHERE key = ?1") {}

    Statement begin, commit, store, remove;
};

PrefsFile::PrefsFile(const std::filesystem::path& folder)
    : _path(folder / "prefs.sqlite"), _database(nullptr, &sqlite3_close) {
    std::error_code ignored; // a folder that cannot be made shows as a file that cannot be opened
    std::filesystem::create_directories(folder, ignored);

    // The lock is on the folder itself, so it needs no right to write and leaves nothing behind.
    _lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock >= 0 && flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw std::runtime_error("another copy of the game is using " + folder.string());
    }
}

PrefsFile::~PrefsFile() {
    Disconnect();
    if (_lock >= 0) close(_lock);
}

void PrefsFile::Disconnect() {
    _statements.reset();
    _database.reset();
}

PrefsFile::Values PrefsFile::Load() {
    try {
        Open();
        return ReadAll();
    } catch (const DatabaseError& error) {
        Disconnect();
        if (error.IsDamage()) {
            SetAside();
            return {};
        }
        Log::Error("[Prefs] Cannot write to {} ({}); progress is not being saved.", _path.string(),
                   error.what());
        return ReadWithoutWriting();
    }
}

void PrefsFile::Write(const Values& values, const std::set<std::string, std::less<>>& keys) {
    if (_holdsUnreadProgress) throw std::runtime_error("it would overwrite progress that could not be read");
    try {
        if (!_database) Open();
        Statements& statements = *_statements;
        statements.begin.Step();
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            Statement& statement = entry == values.end() ? statements.remove : statements.store;
            statement.Bind(1, key);
            if (entry != values.end())
                std::visit([&](const auto& value) { statements.store.Bind(2, value); }, entry->second);
            statement.Step();
        }
        statements.commit.Step();
    } catch (const DatabaseError&) {
        Disconnect(); // rolls back, and the next save starts from a fresh connection
        throw;
    }
}

void PrefsFile::Open() {
    Disconnect();
    sqlite3* database = nullptr;
    const int result = sqlite3_open(_path.c_str(), &database);
    _database.reset(database);
    if (result != SQLITE_OK) throw DatabaseError(database);
    // With a write-ahead log, NORMAL survives a kill and keeps the wait for the disk out of the frame.
    Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    _statements = std::make_unique<Statements>(database);
}

PrefsFile::Values PrefsFile::ReadAll() {
    Values values;
    Statement rows(_database.get(), "SELECT key, value FROM prefs");
    while (rows.Step()) values.insert_or_assign(rows.TextAt(0), rows.ValueAt(1));
    return values;
}

PrefsFile::Values PrefsFile::ReadWithoutWriting() {
    // Exclusive locking needs no shared-memory file, which a full or read-only disk cannot give.
    sqlite3* database = nullptr;
    sqlite3_open_v2(_path.c_str(), &database, SQLITE_OPEN_READONLY, "unix-none");
    _database.reset(database);
    Values values;
    try {
        Execute(database, "PRAGMA locking_mode = EXCLUSIVE");
        values = ReadAll();
    } catch (const DatabaseError& error) {
        Log::Warning("[Prefs] No saved progress could be read: {}", error.what());
        std::error_code missing;
        _holdsUnreadProgress = std::filesystem::file_size(_path, missing) > 0 && !missing;
    }
    Disconnect();
    return values;
}

void PrefsFile::SetAside() {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", _path.string(), number);
    for (const char* suffix : {"-wal", "-shm", ""})
        std::filesystem::rename(_path.string() + suffix, aside + suffix, error);
    if (error)
        Log::Error("[Prefs] The saved progress is damaged and cannot be set aside: {}", error.message());
    else
        Log::Error("[Prefs] The saved progress is damaged. It was set aside as {}; starting fresh.", aside);
}

} // namespace Vantor
