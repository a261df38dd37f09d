#pragma once
// JSON helpers for persisted records.
//
// Records are written with their keys in declaration order (ordered_json,
// compact, like the files the game has always written) and read "over" an
// existing record: only keys that are present and of a usable type change a
// field; everything else keeps its value.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;

// "<Name>k__BackingField", the key under which auto-property fields are stored.
std::string BackingField(std::string_view name);

// Parses text; a syntax error is logged with `what` (a file name) and gives nullopt.
std::optional<Json> Parse(std::string_view text, std::string_view what);

// Compact text of a record, keys in the order they were added.
std::string Write(const Ordered& record);

void LogTypeMismatch(std::string_view key, const char* error);

// Sets `value` from object[key] when the key is there and converts; a value of
// the wrong type is logged and leaves `value` alone. Returns true when read.
template <class T>
bool ReadOver(const Json& object, std::string_view key, T& value) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return false;
    try {
        T read = it->template get<T>();
        value = std::move(read);
        return true;
    } catch (const Json::exception& e) {
        LogTypeMismatch(key, e.what());
        return false;
    }
}

}  // namespace engine::json
