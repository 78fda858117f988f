#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Vantor {

class AndroidObject;

/// An argument or a result of a call across the bridge.
using AndroidValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, std::string, std::vector<int>,
                 std::vector<std::int64_t>, std::shared_ptr<AndroidObject>>;
using AndroidArguments = std::vector<AndroidValue>;

/// A platform object, or a class with its static members. An unknown member, wrong arguments and a
/// refusal all throw.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;

    virtual AndroidValue Call(const std::string& method, const AndroidArguments& arguments) = 0;
    virtual AndroidValue Field(const std::string& name);
};

/// Reaches platform classes by name. Plugins answer through `Scene::SendMessage`.
class AndroidBridge {
public:
    /// The engine's activity class; its field "currentActivity" is the running activity.
    static constexpr const char* ActivityClass = "com.vantor.engine.Player";

    virtual ~AndroidBridge() = default;

    /// Throws when there is no such class.
    virtual std::shared_ptr<AndroidObject> FindClass(const std::string& name) = 0;
};

} // namespace Vantor
