#pragma once

#include "core/files.h"
#include "core/json.h"
#include "core/strings.h"

namespace Vantor {

/// What a local kit has accepted so far, oldest first.
class Journal {
public:
    Journal(const std::filesystem::path& dataDir, const std::string& service) {
        const std::string text = ReadFile(dataDir / "services" / (service + ".jsonl")).value_or("");
        for (const std::string_view line : Split(text, '\n'))
            if (!line.empty()) _events.push_back(Json::Parse(line).value());
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Json& event : _events) names.push_back(event["name"].ToText());
        return names;
    }

    /// The parameters of each event of that name, as JSON text.
    std::vector<std::string> All(std::string_view name) const {
        std::vector<std::string> found;
        for (const Json& event : _events)
            if (event["name"].ToText() == name) found.push_back(event["params"].Dump());
        return found;
    }

    /// The parameters of the event of that name; null unless there is exactly one.
    Json Only(std::string_view name) const {
        const auto found = All(name);
        return found.size() == 1 ? Json::Parse(found.front()).value() : Json();
    }

private:
    Json::List _events;
};

} // namespace Vantor
