/*
 * Turns the declared variables into typed defaults, fetches and activates remote values, and
 * converts the client's text into numbers, flags and records when they are read. The fetch runs in
 * a fixed order of defaults, fetch and activation, then raises the flag on which the start-up
 * sequence waits. The getters share one text lookup, so an absent key and a failing client both
 * lead to the caller's fallback.
 */
#include "measurement/qv_remote_config.h"

#include "core/numbers.h"
#include "measurement/qv_core.h"
#include "services/remote_config_client.h"

#include <fmt/core.h>

#include <cmath>

namespace Vantor::QV {
namespace {

constexpr int CacheExpirySeconds = 3600;

// Gives the default in its declared type: an Integer with "12" becomes the number 12, and one with
// "abc" becomes 0. A Json default stays text, because ReadRecord parses it on reading.
Json DefaultOf(const QV_RemoteConfig::Variable& variable) {
    using Type = QV_RemoteConfig::RCType;
    switch (variable.type) {
    case Type::Integer: return ParseInteger(variable.defaultValue).value_or(0);
    case Type::Float: return ParseDouble(variable.defaultValue).value_or(0);
    case Type::Bool: return ParseBool(variable.defaultValue).value_or(false);
    case Type::String:
    case Type::Json: break;
    }
    return variable.defaultValue;
}

std::optional<std::string> FindText(App& app, std::string_view key) {
    if (key.empty()) return {};
    try {
        RemoteValue value = app.Service<RemoteConfigClient>().GetValue(key);
        // A static value means that the client has neither a remote value nor a default for the
        // key. Passing it on would hide the caller's fallback.
        if (value.source == RemoteValue::Source::Static) return {};
        return std::move(value.text);
    } catch (const std::exception&) {
        return {};
    }
}

// Takes the task by value, so that the coroutine's frame owns what the condition refers to while
// it waits.
Routine Completion(KitTask<> task) {
    co_await Until([&task] { return task.IsCompleted(); });
}

} // namespace

std::int64_t QV_RemoteConfig::GetInt(App& app, std::string_view key, std::int64_t fallback) {
    return ParseInteger(GetString(app, key)).value_or(fallback);
}

float QV_RemoteConfig::GetFloat(App& app, std::string_view key, float fallback) {
    const auto value = ParseDouble(GetString(app, key));
    // Converting a double beyond the float range is undefined, so 1e39 gives the fallback. NaN
    // fails the comparison and does the same.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value)
                                                                          : fallback;
}

bool QV_RemoteConfig::GetBool(App& app, std::string_view key, bool fallback) {
    return ParseBool(GetString(app, key)).value_or(fallback);
}

std::string QV_RemoteConfig::GetString(App& app, std::string_view key, std::string_view fallback) {
    return FindText(app, key).value_or(std::string(fallback));
}

void QV_RemoteConfig::ReadRecord(App& app, std::string_view key, std::string_view typeName,
                                 const std::function<void(const Json&)>& read) {
    const std::string text = GetString(app, key);
    // An absent value is no error: nothing is logged, and the caller keeps its fallback.
    if (text.empty()) return;
    try {
        std::string problem;
        const auto json = Json::Parse(text, &problem);
        // Thrown so that malformed text and a record's own refusal end in the same log line.
        if (!json) throw std::runtime_error(problem);
        read(*json);
    } catch (const std::exception& error) {
        QV_Core::Log(app, fmt::format("[QV_RemoteConfig] GetJson<{}>('{}') parse failed: {}", typeName, key,
                                      error.what()));
    }
}

void QV_RemoteConfig::OnCreate() {
    if (Register()) GetObject().KeepAcrossScenes();
}

Routine QV_RemoteConfig::Refetch() {
    // Fetch returns at once while this is true, so it must be lowered first.
    AllFetched(GetApp()) = false;
    co_await Fetch();
}

Routine QV_RemoteConfig::Fetch() {
    App& app = GetApp();
    if (AllFetched(app)) co_return;
    co_await Until([&app] { return QV_Core::IsFirebaseInitialized(app); });

    auto& client = app.Service<RemoteConfigClient>();
    Json defaults;
    for (const Variable& variable : variables)
        if (!variable.key.empty()) defaults.Set(variable.key, DefaultOf(variable));
    const int expirySeconds = QV_Core::LoggingEnabled(app) ? 0 : CacheExpirySeconds;

    // Installed before the fetch, so that the declared values are there even if it fails.
    const auto installation = client.SetDefaults(defaults.Members());
    co_await Completion(installation);
    const auto fetch = client.Fetch(expirySeconds);
    co_await Completion(fetch);
    // A failure does not stop the routine. The flag must still rise, or RunStartUp would wait
    // without end.
    if (fetch.IsFaulted())
        QV_Core::Log(app, "[QV_RemoteConfig] fetch failed — using last-activated values / defaults.");
    const auto activation = client.Activate();
    co_await Completion(activation);

    AllFetched(app) = true;
    // The event is swapped for an empty one before it is raised, so a listener added during the
    // call is kept for the next fetch and the present ones are called once.
    std::exchange(OnFetched(app), {}).Raise();
    QV_Core::Log(app, fmt::format("[QV_RemoteConfig] ready — {} variable(s) fetched + activated.",
                                  defaults.Members().size()));
}

} // namespace Vantor::QV
