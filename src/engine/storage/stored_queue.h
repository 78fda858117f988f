#pragma once

#include "core/json.h"
#include "engine/storage/prefs.h"

#include <algorithm>
#include <deque>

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
        for (const Json& record : records) Append(Record::FromJson(record));
    }

    std::size_t Size() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }
    const Record& operator[](std::size_t index) const { return _entries[index].record; }

    void Append(Record record) { _entries.emplace_back(std::move(record)); }
    void Replace(std::size_t index, Record record) { _entries[index] = Entry(std::move(record)); }
    void Remove(std::size_t index) { _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index)); }

    /// Whether the store's file holds the queue as it is now. Until it does, a kill would undo what is sent.
    bool IsSaved() const { return _prefs.IsSaved(_key); }

    /// Writes the queue and saves the preference store; false when that fails.
    bool Save() const {
        constexpr std::string_view Opening = R"({"events":[)", Closing = "]}";
        std::size_t length = Opening.size() + Closing.size();
        for (const Entry& entry : _entries) length += entry.text.size() + 1;

        std::string text;
        text.reserve(length);
        text += Opening;
        for (const Entry& entry : _entries) {
            if (text.size() > Opening.size()) text += ',';
            text += entry.text;
        }
        text += Closing;
        _prefs.SetString(_key, std::move(text));
        return _prefs.Save();
    }

private:
    struct Entry {
        explicit Entry(Record value) : record(std::move(value)), text(record.ToJson().Dump()) {}

        Record record;
        std::string text;
    };

    Prefs& _prefs;
    std::string _key;
    std::deque<Entry> _entries;
};

} // namespace Vantor
