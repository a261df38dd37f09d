#include "puzzle/PuzzleJson.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace {

// The value under key, or null when the key is absent, null or the holder is
// not an object (nothing to read, nothing to report).
const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

bool ReadInteger(const nlohmann::json& object, std::string_view key, std::int64_t min, std::int64_t max,
                 std::int64_t& value) {
    const nlohmann::json* found = Find(object, key);
    if (!found) return false;
    if (!found->is_number_integer()) {
        PuzzleJson::LogSkipped(key, std::string("expected an integer, found ") + found->type_name());
        return false;
    }
    if (found->is_number_unsigned() ? found->get<std::uint64_t>() > static_cast<std::uint64_t>(max)
                                    : (found->get<std::int64_t>() < min || found->get<std::int64_t>() > max)) {
        PuzzleJson::LogSkipped(key, "integer out of range: " + found->dump());
        return false;
    }
    value = found->get<std::int64_t>();
    return true;
}

}  // namespace

void PuzzleJson::LogSkipped(std::string_view key, std::string_view why) {
    engine::Log::Warning("level record: key \"" + std::string(key) + "\" skipped, " + std::string(why));
}

bool PuzzleJson::ReadInt32(const nlohmann::json& object, std::string_view key, std::int32_t& value) {
    std::int64_t read = 0;
    if (!ReadInteger(object, key, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                     read))
        return false;
    value = static_cast<std::int32_t>(read);
    return true;
}

bool PuzzleJson::ReadLetter(const nlohmann::json& object, std::string_view key, char16_t& value) {
    std::int64_t read = 0;
    if (!ReadInteger(object, key, 0, 0xFFFF, read)) return false;
    value = static_cast<char16_t>(read);
    return true;
}

bool PuzzleJson::ReadWordStatus(const nlohmann::json& object, std::string_view key, WordStatus& value) {
    std::int64_t read = 0;
    if (!ReadInteger(object, key, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                     read))
        return false;
    if (!IsKnownWordStatus(read)) {
        LogSkipped(key, "unknown word status " + std::to_string(read));
        return false;
    }
    value = static_cast<WordStatus>(read);
    return true;
}

bool PuzzleJson::ReadFloat(const nlohmann::json& object, std::string_view key, float& value) {
    const nlohmann::json* found = Find(object, key);
    if (!found) return false;
    if (!found->is_number()) {
        LogSkipped(key, std::string("expected a number, found ") + found->type_name());
        return false;
    }
    const double read = found->get<double>();
    if (!std::isfinite(read) || std::fabs(read) > std::numeric_limits<float>::max()) {
        LogSkipped(key, "number out of range: " + found->dump());
        return false;
    }
    value = static_cast<float>(read);
    return true;
}

bool PuzzleJson::ReadString(const nlohmann::json& object, std::string_view key, std::string& value) {
    const nlohmann::json* found = Find(object, key);
    if (!found) return false;
    if (!found->is_string()) {
        LogSkipped(key, std::string("expected a string, found ") + found->type_name());
        return false;
    }
    value = found->get<std::string>();
    return true;
}

const nlohmann::json* PuzzleJson::FindArray(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* found = Find(object, key);
    if (!found) return nullptr;
    if (!found->is_array()) {
        LogSkipped(key, std::string("expected an array, found ") + found->type_name());
        return nullptr;
    }
    return found;
}

bool PuzzleJson::ReadCell(const nlohmann::json& element, engine::Vec2& cell) {
    if (!element.is_object()) {
        LogSkipped("x/y", std::string("a cell is not an object but ") + element.type_name());
        return false;
    }
    engine::Vec2 read;
    ReadFloat(element, "x", read.x);
    ReadFloat(element, "y", read.y);
    cell = read;
    return true;
}

bool PuzzleJson::ReadColor(const nlohmann::json& element, engine::Color& color) {
    if (!element.is_object()) {
        LogSkipped("r/g/b/a", std::string("a colour is not an object but ") + element.type_name());
        return false;
    }
    engine::Color read;
    ReadFloat(element, "r", read.r);
    ReadFloat(element, "g", read.g);
    ReadFloat(element, "b", read.b);
    ReadFloat(element, "a", read.a);
    color = read;
    return true;
}
