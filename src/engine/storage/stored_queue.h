#pragma once

#include "core/json.h"
#include "engine/storage/prefs.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace Vantor {

/// Records, oldest first, kept under one preference as `{"events":[...]}`. `Record` has `ToJson` and a
/// static `FromJson`.
///
/// Outboxes save at every change, so each record's text is kept beside it and a save only joins them.
template <class Record> class StoredQueue {
public:
    /// Restores what is stored. Damaged text gives an empty queue.
    StoredQueue(Prefs& prefs, std::string key) : _prefs(prefs), _key(std::move(key)) {
        const Json stored = Json::Parse(prefs.GetString(_key)).value_or(Json());
        const Json::List& records = stored["events"].Items();
        if (!std::ranges::all_of(records, &Json::IsMap)) return;
        for (const Json& record : records) _entries.emplace_back(Record::FromJson(record), 0);
    }

    std::size_t Size() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }
    const Record& operator[](std::size_t index) const { return _entries[index].record; }

    void Append(Record record) { _entries.emplace_back(std::move(record)); }
    /// Keeps when the record was first saved: what changes is only what has become of it.
    void Replace(std::size_t index, Record record) {
        _entries[index] = Entry(std::move(record), _entries[index].savedBy);
    }
    void Remove(std::size_t index) { _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index)); }

    /// Whether the store's file holds the record, so that a kill cannot undo it once it is sent. While saving
    /// fails, nothing waits for the file.
    bool IsSaved(std::size_t index) const {
        const auto savedBy = _entries[index].savedBy;
        return (savedBy && _prefs.Commits() >= *savedBy) || _prefs.IsFailing();
    }

    /// Writes the queue and saves the preference store, and tells `outcome` whether the file came to hold it,
    /// as `Prefs::Save` does.
    void Save(Prefs::Outcome outcome = {}) const {
        constexpr std::string_view Opening = R"({"events":[)", Closing = "]}";
        std::size_t length = Opening.size() + Closing.size();
        for (const Entry& entry : _entries) length += entry.text.size() + 1;

        std::string text;
        text.reserve(length);
        text += Opening;
        for (const Entry& entry : _entries) {
            if (text.size() > Opening.size()) text += ',';
            text += entry.text;
            // The next commit writes it.
            if (!entry.savedBy) entry.savedBy = _prefs.Commits() + 1;
        }
        text += Closing;
        _prefs.SetString(_key, std::move(text));
        _prefs.Save(std::move(outcome));
    }

private:
    struct Entry {
        explicit Entry(Record value, std::optional<std::uint64_t> saved = std::nullopt)
            : record(std::move(value)), text(record.ToJson().Dump()), savedBy(saved) {}

        Record record;
        std::string text;
        mutable std::optional<std::uint64_t> savedBy; ///< The count of commits by which the file holds it.
    };

    Prefs& _prefs;
    std::string _key;
    std::deque<Entry> _entries;
};

} // namespace Vantor
