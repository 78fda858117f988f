#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Vantor {

class PrefsFile;

/// The key-value preference store. Reads and writes touch memory; `Save` writes the changed keys in one
/// transaction. The app also saves on pause and on quit, and holds every save that a frame, a pause, a focus
/// change or a quit asks for until its end (`Hold`).
class Prefs {
public:
    using Value = std::variant<std::int64_t, std::string>;

    /// Throws `std::runtime_error` when another copy of the game is using the folder.
    explicit Prefs(const std::filesystem::path& folder);
    ~Prefs();

    /// The fallback also stands in for a value of the other type, and for a number out of range.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const { return _values.contains(key); }

    /// The value with its type as stored, whatever its range; null when the key is not stored.
    const Value* Find(std::string_view key) const;

    /// Every key that is stored, in order.
    std::vector<std::string> Keys() const;

    /// Grows with every change of a value, so that a reader can tell when to look again.
    std::uint64_t Revision() const { return _revision; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Delete(std::string_view key);

    /// A failure is logged and gives false; the changes are tried again at the next save. Within a `Batch` or
    /// a `Hold` the save is only asked for, and gives false while saving fails: that is the outcome of the
    /// last commit, not of the one that will carry this save, which `Save(Outcome)` tells.
    bool Save();

    /// Told whether the commit that carries a save reached the file.
    using Outcome = std::function<void(bool isSaved)>;

    /// Saves as `Save` does, and tells `outcome` what became of it: at once outside a `Batch` or a `Hold`,
    /// and otherwise once the outermost of them has ended and made its commit. A hold that ends by an
    /// exception commits nothing, and tells false. The outcome may come after its caller is destroyed, as at
    /// the quit, so it must refer to nothing that a turn can destroy.
    void Save(Outcome outcome);

    /// How many transactions have reached the file.
    std::uint64_t Commits() const { return _commits; }

    /// Whether the last attempt to write failed, so that what is saved now may be lost.
    bool IsFailing() const { return _isFailing; }

    /// Lets go of the file without saving. Later saves do nothing.
    void Close();

    /// Called after each transaction that reaches the file, when the file holds what a kill at that instant
    /// would leave. It is there for tests, and must not change the store.
    std::function<void()> afterCommit;

    /// Turns every save during its life into one transaction at its end, so that a kill cannot leave a
    /// grant without its price. Never hold one across a wait.
    class Batch {
    public:
        explicit Batch(Prefs& prefs) : _prefs(prefs) { ++_prefs._batchDepth; }
        ~Batch() {
            --_prefs._batchDepth;
            _prefs.Save();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Prefs& _prefs;
    };

    /// Holds each save asked for during its life, and makes them one transaction at its end. Unlike a `Batch`
    /// it writes nothing when no save was asked for, so keys that are only set wait for a later save; and
    /// nothing when it ends by an exception, so the file never holds part of what it enclosed.
    class Hold {
    public:
        explicit Hold(Prefs& prefs) : _prefs(prefs), _exceptions(std::uncaught_exceptions()) {
            ++_prefs._batchDepth;
        }
        ~Hold() {
            if (--_prefs._batchDepth > 0 || !std::exchange(_prefs._isSaveAsked, false)) return;
            if (std::uncaught_exceptions() == _exceptions)
                _prefs.Save();
            else
                _prefs.Tell(false);
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Prefs& _prefs;
        int _exceptions;
    };

private:
    void Set(std::string_view key, Value value);
    bool Commit();
    /// Tells the outcomes waiting for the commit just made or given up.
    void Tell(bool isSaved);

    std::unique_ptr<PrefsFile> _file;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _changed;
    int _batchDepth = 0;            ///< Of batches and holds together.
    bool _isSaveAsked = false;      ///< By a save within the outermost batch or hold.
    std::vector<Outcome> _outcomes; ///< Of the saves that the commit at the end of the outermost one carries.
    bool _isFailing = false;
    std::uint64_t _revision = 0;
    std::uint64_t _commits = 0;
};

} // namespace Vantor
