/*
 * Parses, queries and writes JSON values. Parse runs the library's event parser, and Builder turns
 * the events straight into a Json; Dump goes the other way, through a library tree made by ToTree.
 * The accessors answer a wrong type with nothing, an empty container or a null value. Members are
 * kept in order and searched one by one, so each lookup by key costs time in proportion to the
 * size of the map.
 */
#include "core/json.h"

#include "core/numbers.h"
#include "core/strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace Vantor {
namespace {

using Tree = nlohmann::ordered_json;

/// Builds a value from the parser's events. The library's own tree searches a map at each new key, so a
/// wide document from outside would stall the game for many seconds.
class Builder final : public nlohmann::json_sax<Tree> {
public:
    Json result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // A number above the signed 64-bit range, such as 9223372036854775808, is kept as a double
        // and may lose its last digits.
        return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return Add({}); }

    bool start_array(std::size_t) override { return Open(); }
    // The argument is complete before Close pops the container that it was moved from.
    bool end_array() override { return Close(std::move(_open.back().items)); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(std::move(_open.back().members)); }

    /// A repeated key keeps its first place and its last value.
    bool key(std::string& name) override {
        Container& map = _open.back();
        // For {"a":1,"b":2,"a":3} the second "a" finds place 0, so Add writes 3 over 1 and the
        // order stays a, b. The name is copied into the index before it is moved into the list.
        const auto [entry, isNew] = map.places.try_emplace(name, map.members.size());
        if (isNew) map.members.emplace_back(std::move(name), Json());
        map.nextPlace = entry->second;
        return true;
    }

    /// The library quotes the text where it stopped, which may hold a secret or be a megabyte of digits:
    /// a syntax error loses the quote, and any other keeps only a short head of it.
    bool parse_error(std::size_t, const std::string& token, const Tree::exception& failure) override {
        std::string message = failure.what();
        // Without the marker, find gives npos and min keeps the whole message.
        message.resize(std::min(message.find("; last read"), message.size()));
        // An empty token would match at the start of any message, hence the test.
        if (const std::size_t quote = message.find(token); !token.empty() && quote != std::string::npos)
            message.replace(quote, token.size(), Excerpt(token));
        throw std::runtime_error(message);
    }

private:
    /// A list fills `items`; a map the rest.
    struct Container {
        Json::List items;
        Json::Map members;
        std::map<std::string, std::size_t> places;
        std::size_t nextPlace = 0;
    };

    bool Open() {
        // Counts the containers now open. The limit also bounds the recursion of ToTree over a
        // parsed value.
        if (std::ssize(_open) >= Json::MaxDepth) throw std::runtime_error("JSON is nested too deeply");
        _open.emplace_back();
        return true;
    }

    bool Close(Json value) {
        // Popped first, so that Add puts the value into the enclosing container.
        _open.pop_back();
        return Add(std::move(value));
    }

    bool Add(Json value) {
        // With nothing open, the value is the whole document. Otherwise the parent is a map
        // exactly when it has members, because the parser reports a key before its value and a
        // list never gains any.
        if (_open.empty())
            result = std::move(value);
        else if (Container& parent = _open.back(); parent.members.empty())
            parent.items.push_back(std::move(value));
        else
            parent.members[parent.nextPlace].second = std::move(value);
        return true;
    }

    std::vector<Container> _open;
};

Tree ToTree(const Json& json) {
    if (json.IsMap()) {
        Tree tree = Tree::object();
        // Appended without the library's search for the key, so a repeated one is written each time.
        Tree::object_t::Container& members = tree.get_ref<Tree::object_t&>();
        members.reserve(json.Members().size());
        for (const auto& [key, value] : json.Members()) members.emplace_back(key, ToTree(value));
        return tree;
    }
    if (json.IsList()) {
        Tree tree = Tree::array();
        for (const Json& item : json.Items()) tree.push_back(ToTree(item));
        return tree;
    }
    // Asked before AsDouble, which also accepts integers and would turn 5 into 5.0.
    if (json.IsInteger()) return json.AsInt64().value_or(0);
    if (const auto number = json.AsDouble()) return *number;
    if (const auto truth = json.AsBool()) return *truth;
    if (auto text = json.AsString()) return std::move(*text);
    return nullptr;
}

// Gives a value only when exactly this type is held; conversions are left to the callers.
template <class T, class Variant> std::optional<T> Alternative(const Variant& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    return std::nullopt;
}

template <class T, class Variant> const T& AlternativeOrEmpty(const Variant& value) {
    // Static, so that the reference returned for a wrong type stays valid.
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

} // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    // The library takes a NUL for the end of the text and would ignore whatever follows it.
    if (text.find('\0') != std::string_view::npos) {
        if (error) *error = "JSON holds a NUL byte";
        return std::nullopt;
    }
    try {
        Builder builder;
        // The returned flag can be ignored, because parse_error throws on every failure and no
        // other event returns false.
        Tree::sax_parse(text, &builder);
        return std::move(builder.result);
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    // Text that is not valid UTF-8 gets replacement characters; the library's default would throw.
    // The -1 keeps the output on one line.
    return ToTree(*this).dump(-1, ' ', false, Tree::error_handler_t::replace);
}

std::string Json::DumpIndented() const {
    return ToTree(*this).dump(2, ' ', false, Tree::error_handler_t::replace);
}

std::optional<bool> Json::AsBool() const {
    return Alternative<bool>(_value);
}

Json::Json(float value) : _value(ShortestDouble(value)) {}

std::optional<int> Json::AsInt() const {
    const auto value = AsInt64();
    // 3000000000 gives nothing here, though AsInt64 returns it.
    if (!value || !std::in_range<int>(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::int64_t> Json::AsInt64() const {
    const auto number = Alternative<double>(_value);
    // A fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2. The bound is needed because
    // casting a double outside the range is undefined; NaN fails it too. Such a value then gives
    // nothing below, as it is no integer.
    if (number && std::abs(*number) < 0x1p63) return static_cast<std::int64_t>(*number);
    return Alternative<std::int64_t>(_value);
}

std::optional<double> Json::AsDouble() const {
    if (const auto integer = Alternative<std::int64_t>(_value)) return static_cast<double>(*integer);
    return Alternative<double>(_value);
}

std::optional<std::string> Json::AsString() const {
    return Alternative<std::string>(_value);
}

const Json::List& Json::Items() const {
    return AlternativeOrEmpty<List>(_value);
}

const Json::Map& Json::Members() const {
    return AlternativeOrEmpty<Map>(_value);
}

const Json& Json::operator[](std::string_view key) const {
    // A shared null stands in for a missing key or a value that is not a map, so lookups can be
    // chained without a test at each step.
    static const Json null;
    const auto member = std::ranges::find(Members(), key, &Map::value_type::first);
    return member == Members().end() ? null : member->second;
}

bool Json::Has(std::string_view key) const {
    return std::ranges::find(Members(), key, &Map::value_type::first) != Members().end();
}

void Json::Set(std::string_view key, Json value) {
    // A value that is not a map is discarded and replaced by an empty map. A new key goes to the
    // end, and a known one keeps its place.
    Map& members = IsMap() ? std::get<Map>(_value) : _value.emplace<Map>();
    const auto member = std::ranges::find(members, key, &Map::value_type::first);
    if (member == members.end())
        members.emplace_back(key, std::move(value));
    else
        member->second = std::move(value);
}

std::string Json::ToText() const {
    if (IsNull()) return {};
    // Text comes out bare, where Dump would quote and escape it. Integers, lists and maps fall
    // through to Dump.
    if (auto text = AsString()) return std::move(*text);
    if (const auto truth = AsBool()) return std::string(BoolText(*truth));
    if (const auto number = Alternative<double>(_value)) return fmt::format("{}", *number);
    return Dump();
}

bool Json::operator==(const Json& other) const {
    // The held types are compared first, so an integer 1 differs from a double 1.0. Maps with the
    // same members in another order differ as well.
    return _value == other._value;
}

} // namespace Vantor
