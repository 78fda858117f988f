#pragma once

#include "core/json.h"
#include "engine/scene/single.h"

namespace Vantor::QV {

/// Installs the declared defaults, then fetches and activates the remote values once Firebase is ready.
/// The getters read the client itself, so they work at any time and without this component.
class QV_RemoteConfig final : public Single<QV_RemoteConfig> {
public:
    enum class RCType { String, Integer, Bool, Json, Float };

    struct Variable {
        std::string key;
        RCType type = RCType::String;
        std::string defaultValue;
    };

    std::vector<Variable> variables;

    /// The fetch has ended, well or badly.
    static bool& AllFetched(App& app) { return app.Shared<State>().allFetched; }

    /// Raised when `AllFetched` rises, and then cleared.
    static Event<>& OnFetched(App& app) { return app.Shared<State>().onFetched; }

    /// Each gives the activated value, else the declared default, else `fallback`, which also stands in
    /// for a value that is not of the type.
    static std::int64_t GetInt(App& app, std::string_view key, std::int64_t fallback);
    static float GetFloat(App& app, std::string_view key, float fallback);
    static bool GetBool(App& app, std::string_view key, bool fallback);
    static std::string GetString(App& app, std::string_view key, std::string_view fallback = {});
    static std::string GetJson(App& app, std::string_view key, std::string_view fallback = {}) {
        return GetString(app, key, fallback);
    }

    /// For a record with a `TypeName`, and a static `FromJson` that throws on what it cannot read.
    template <class Record>
    requires requires(Json json) { Record::FromJson(json); }
    static Record GetJson(App& app, std::string_view key, Record fallback) {
        ReadRecord(app, key, Record::TypeName, [&](const Json& json) { fallback = Record::FromJson(json); });
        return fallback;
    }

    Routine Refetch();

    void OnCreate() override;
    void OnFirstFrame() override { Start(Fetch()); }

private:
    struct State {
        bool allFetched = false;
        Event<> onFetched;
    };

    static void ReadRecord(App& app, std::string_view key, std::string_view typeName,
                           const std::function<void(const Json&)>& read);

    Routine Fetch();
};

} // namespace Vantor::QV
