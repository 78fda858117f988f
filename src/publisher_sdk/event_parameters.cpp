/*
 * Turns event parameters from JSON into the typed texts that the queue stores, and back into the
 * values that Firebase gets. The type is chosen once, on queueing, and decides at send time how
 * the text is parsed. The same texts feed the trace lines, and SanitizeKey makes names for keys
 * that come from outside.
 */
#include "publisher_sdk/event_parameters.h"

#include "core/numbers.h"
#include "core/strings.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel::Sdk {
namespace {

constexpr const char* StringType = "string";
constexpr const char* LongType = "long";
constexpr const char* DoubleType = "double";

constexpr const char* EventTypeKey = "event_type";
constexpr const char* SessionKey = "session";
constexpr std::size_t MaxKeyLength = 40;

// Both conversions below append their own values under the two reserved keys, so a stored one must
// go first or the key would appear twice.
bool IsLeftOut(const EventDispatcher::QueuedParameter& parameter) {
    return parameter.key.empty() || parameter.key == EventTypeKey || parameter.key == SessionKey;
}

// Plain ASCII ranges, unlike the standard character tests, which depend on the locale and do not
// take every char32_t.
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

} // namespace

EventDispatcher::Parameters ToTypedParameters(const Json::Map& parameters) {
    EventDispatcher::Parameters typed;
    for (const auto& [key, value] : parameters) {
        if (value.IsNull()) continue;
        // Integers are tested first, so 3 is stored as "3" with type "long" and 2.5 with type
        // "double".
        const char* type = value.IsInteger() ? LongType : value.AsDouble() ? DoubleType : StringType;
        typed.push_back({key, value.ToText(), type});
    }
    return typed;
}

Json::Map ToFirebaseParameters(const EventDispatcher::Parameters& parameters, int session) {
    Json::Map converted;
    for (const auto& parameter : parameters) {
        if (IsLeftOut(parameter)) continue;
        const auto& [key, value, type] = parameter;
        if (type == LongType) {
            // A text that does not parse costs only this parameter; the rest of the event is still
            // sent.
            if (const auto number = ParseInteger(value)) converted.emplace_back(key, *number);
        } else if (type == DoubleType) {
            if (const auto number = ParseDouble(value)) converted.emplace_back(key, *number);
        } else {
            converted.emplace_back(key, value);
        }
    }
    converted.emplace_back(EventTypeKey, EventDispatcher::EVENT_TYPE_VALUE);
    converted.emplace_back(SessionKey, session);
    return converted;
}

std::string Describe(const EventDispatcher::Parameters& parameters) {
    // The size is 1 only before the first entry, which therefore gets no comma: two entries give
    // "{ a=1, b=2 }".
    std::string text = "{";
    for (const auto& parameter : parameters)
        text += fmt::format("{} {}={}", text.size() > 1 ? "," : "", parameter.key, parameter.value);
    return text + " }";
}

// Takes a copy, so the queued event keeps its parameters for a later send.
std::string DescribeSent(EventDispatcher::Parameters parameters, int session) {
    std::erase_if(parameters, IsLeftOut);
    parameters.push_back({EventTypeKey, EventDispatcher::EVENT_TYPE_VALUE, StringType});
    parameters.push_back({SessionKey, std::to_string(session), LongType});
    return Describe(parameters);
}

std::string SanitizeKey(std::string_view key) {
    std::string name;
    while (!key.empty() && name.size() < MaxKeyLength) {
        const char32_t c = TakeCharacter(key);
        // Only the first character can add two, so the length never passes 40. "1st" becomes
        // "k1st" and "a-b" becomes "a_b".
        if (name.empty() && !IsLetter(c)) name += 'k';
        name += IsLetter(c) || IsDigit(c) ? static_cast<char>(c) : '_';
    }
    return name;
}

} // namespace Vantor::Nimbrel::Sdk
