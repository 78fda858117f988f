#pragma once

#include "core/json.h"

#include <filesystem>

namespace Vantor {

/// What a local kit has accepted, one `{"name":...,"params":{...}}` a line. A full file moves aside to
/// `<file>.1`, replacing the one before it.
class EventJournal {
public:
    static constexpr std::uintmax_t MaxBytes = 4 << 20;

    explicit EventJournal(std::filesystem::path file) : _file(std::move(file)) {}

    /// Throws when the line cannot be written, so that an outbox keeps the event.
    void Append(const std::string& name, const Json::Map& parameters) const;

private:
    std::filesystem::path _file;
};

} // namespace Vantor
