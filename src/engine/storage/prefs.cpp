/*
 * Keeps the preferences in memory and notes the keys that change, so that a save hands the file
 * only those to write. Outside a batch or hold a save commits at once; inside, it leaves a mark,
 * and perhaps an outcome, for the commit at the end. Changed keys are forgotten only after a write
 * succeeds.
 */
#include "engine/storage/prefs.h"

#include "core/log.h"
#include "engine/storage/prefs_file.h"

#include <utility>

namespace Vantor {

// `_file` is declared before `_values`, so it is built before the load uses it.
Prefs::Prefs(const std::filesystem::path& folder)
    : _file(std::make_unique<PrefsFile>(folder)), _values(_file->Load()) {}

Prefs::~Prefs() = default;

int Prefs::GetInt(std::string_view key, int fallback) const {
    const auto entry = _values.find(key);
    const auto* number = entry == _values.end() ? nullptr : std::get_if<std::int64_t>(&entry->second);
    // With a 32-bit int, a stored 3000000000 gives the fallback instead of a wrapped number.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _values.find(key);
    const auto* text = entry == _values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : std::string(fallback);
}

const Prefs::Value* Prefs::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : &entry->second;
}

void Prefs::Set(std::string_view key, Value value) {
    const auto entry = _values.find(key);
    // Equality covers the type too: the number 1 and the text "1" differ, so that change is
    // stored.
    if (entry != _values.end() && entry->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
    ++_revision;
}

void Prefs::Delete(std::string_view key) {
    if (_values.erase(std::string(key)) == 0) return;
    // The key is now in `_changed` but not in `_values`, which tells the file to delete it.
    _changed.emplace(key);
    ++_revision;
}

std::vector<std::string> Prefs::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& entry : _values) keys.push_back(entry.first);
    return keys;
}

bool Prefs::Save() {
    if (_batchDepth > 0) {
        _isSaveAsked = true;
        return !_isFailing;
    }
    _isSaveAsked = false;
    const bool isSaved = Commit();
    Tell(isSaved);
    return isSaved;
}

void Prefs::Save(Outcome outcome) {
    if (_batchDepth > 0) {
        _isSaveAsked = true;
        if (outcome) _outcomes.push_back(std::move(outcome));
        return;
    }
    const bool isSaved = Save();
    if (outcome) outcome(isSaved);
}

void Prefs::Tell(bool isSaved) {
    // An outcome may save again, and that save is told of its own commit.
    for (const Outcome& outcome : std::exchange(_outcomes, {})) outcome(isSaved);
}

bool Prefs::Commit() {
    // Counts no commit and skips `afterCommit`, as nothing was written.
    if (!_file || _changed.empty()) return true;
    try {
        _file->Write(_values, _changed);
    } catch (const std::runtime_error& error) {
        // Only the first failure in a row is logged. `_changed` stays as it was, so the next
        // commit carries the same keys.
        if (!std::exchange(_isFailing, true))
            Log::Error("[Prefs] Saving failed and will be tried again: {}", error.what());
        return false;
    }
    if (std::exchange(_isFailing, false)) Log::Info("[Prefs] Saving works again.");
    _changed.clear();
    ++_commits;
    if (afterCommit) afterCommit();
    return true;
}

void Prefs::Close() {
    _file.reset();
}

} // namespace Vantor
