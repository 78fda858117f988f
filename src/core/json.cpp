#include "core/json.h"

#include "core/strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Vantor {
namespace {

using Tree = nlohmann::ordered_json;

Json FromTree(const Tree& tree) {
    if (tree.is_object()) {
        Json::Map members;
        for (const auto& [key, value] : tree.get_ref<const Tree::object_t&>())
            members.emplace_back(key, FromTree(value));
        return members;
    }
    if (tree.is_array()) {
        Json::List items;
        for (const Tree& item : tree) items.push_back(FromTree(item));
        return items;
    }
    if (tree.is_string()) return tree.get<std::string>();
    if (tree.is_boolean()) return tree.get<bool>();
    if (tree.is_number_unsigned() && !std::in_range<std::int64_t>(tree.get<std::uint64_t>()))
        return tree.get<double>();
    if (tree.is_number_integer()) return tree.get<std::int64_t>();
    if (tree.is_number_float()) return tree.get<double>();
    return {};
}

Tree ToTree(const Json& json) {
    if (json.IsMap()) {
        Tree tree = Tree::object();
        for (const auto& [key, value] : json.Members()) tree[key] = ToTree(value);
        return tree;
    }
    if (json.IsList()) {
        Tree tree = Tree::array();
        for (const Json& item : json.Items()) tree.push_back(ToTree(item));
        return tree;
    }
    if (json.IsInteger()) return json.AsInt64().value_or(0);
    if (const auto number = json.AsDouble()) return *number;
    if (const auto truth = json.AsBool()) return *truth;
    if (auto text = json.AsString()) return std::move(*text);
    return nullptr;
}

template <class T, class Variant> std::optional<T> Alternative(const Variant& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    return std::nullopt;
}

template <class T, class Variant> const T& AlternativeOrEmpty(const Variant& value) {
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

} // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    const auto limitDepth = [](int depth, Tree::parse_event_t, Tree&) {
        if (depth > MaxDepth) throw std::runtime_error("JSON is nested too deeply");
        return true;
    };
    try {
        return FromTree(Tree::parse(text, limitDepth));
    } catch (const std::exception& failure) {
        // The library goes on to quote the text, which may hold a secret.
        const std::string_view message = failure.what();
        if (error) *error = message.substr(0, message.find("; last read"));
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    return ToTree(*this).dump(-1, ' ', false, Tree::error_handler_t::replace);
}

std::string Json::DumpIndented() const {
    return ToTree(*this).dump(2, ' ', false, Tree::error_handler_t::replace);
}

std::optional<bool> Json::AsBool() const {
    return Alternative<bool>(_value);
}

std::optional<int> Json::AsInt() const {
    const auto value = AsInt64();
    if (!value || !std::in_range<int>(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::int64_t> Json::AsInt64() const {
    const auto number = Alternative<double>(_value);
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
    static const Json null;
    const auto member = std::ranges::find(Members(), key, &Map::value_type::first);
    return member == Members().end() ? null : member->second;
}

bool Json::Has(std::string_view key) const {
    return std::ranges::find(Members(), key, &Map::value_type::first) != Members().end();
}

void Json::Set(std::string_view key, Json value) {
    Map& members = IsMap() ? std::get<Map>(_value) : _value.emplace<Map>();
    const auto member = std::ranges::find(members, key, &Map::value_type::first);
    if (member == members.end())
        members.emplace_back(key, std::move(value));
    else
        member->second = std::move(value);
}

std::string Json::ToText() const {
    if (IsNull()) return {};
    if (auto text = AsString()) return std::move(*text);
    if (const auto truth = AsBool()) return std::string(BoolText(*truth));
    if (const auto number = Alternative<double>(_value)) return fmt::format("{}", *number);
    return Dump();
}

bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

} // namespace Vantor
