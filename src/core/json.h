#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Vantor {

/// A JSON value. Maps keep their keys in order, and integers stay apart from doubles.
///
///     Json event = Json::Map{{"name", "shot"}, {"level", 3}};
///     int level = event["level"].AsInt().value_or(0);
class Json {
public:
    using List = std::vector<Json>;
    using Map = std::vector<std::pair<std::string, Json>>;

    /// How many maps and lists `Parse` reads one inside another; one more is refused.
    static constexpr int MaxDepth = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _value(value) {}
    Json(std::integral auto value) : _value(static_cast<std::int64_t>(value)) {}
    Json(double value) : _value(value) {}
    /// Kept as the double of its shortest text, so every service reads 12.3f as 12.3.
    Json(float value);
    Json(std::string value) : _value(std::move(value)) {}
    Json(std::string_view value) : _value(std::string(value)) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(List value) : _value(std::move(value)) {}
    Json(Map value) : _value(std::move(value)) {}

    /// Nothing when the text is malformed or nested beyond `MaxDepth`; `error` then says why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    /// Never fails: bytes that are not UTF-8 become U+FFFD, and non-finite numbers null.
    std::string Dump() const;
    std::string DumpIndented() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsMap() const { return std::holds_alternative<Map>(_value); }
    bool IsList() const { return std::holds_alternative<List>(_value); }

    /// Each gives nothing for another kind of value. Either kind of number serves as the other while it
    /// is in range; a fraction is dropped.
    std::optional<bool> AsBool() const;
    std::optional<int> AsInt() const;
    std::optional<std::int64_t> AsInt64() const;
    std::optional<double> AsDouble() const;
    std::optional<std::string> AsString() const;

    /// Empty for another kind of value.
    const List& Items() const;
    const Map& Members() const;

    /// Null when this is no map or lacks the key.
    const Json& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;

    /// Replaces or appends a member; anything but a map first becomes an empty one.
    void Set(std::string_view key, Json value);

    /// The value as a person would write it: text unquoted, "True" or "False", nothing for null.
    std::string ToText() const;

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> _value;
};

} // namespace Vantor
