#pragma once

#include "engine/storage/prefs.h"

struct sqlite3;

namespace Vantor {

/// The SQLite file behind `Prefs`, and the lock that keeps a second copy of the game out of its folder.
class PrefsFile {
public:
    using Values = std::map<std::string, Prefs::Value, std::less<>>;

    /// Throws when the folder is locked.
    explicit PrefsFile(const std::filesystem::path& folder);
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    /// A damaged file is set aside, and one that cannot be read gives nothing; both are logged.
    Values Load();

    /// Stores or, where `values` lacks them, deletes the keys, all or none. Throws on failure.
    void Write(const Values& values, const std::set<std::string, std::less<>>& keys);

private:
    struct Statements;

    void Open();
    /// Closes the connection, which rolls back what it has not committed.
    void Disconnect();
    Values ReadAll();
    Values ReadWithoutWriting();
    void SetAside();

    std::filesystem::path _path;
    int _lock = -1;
    bool _holdsUnreadProgress = false;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::unique_ptr<Statements> _statements; // on `_database`, and finalised before it closes
};

} // namespace Vantor
