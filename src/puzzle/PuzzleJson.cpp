/*
 * Reads single fields of puzzle records by handing each to a FieldReader that logs under one
 * shared name. Letters and word statuses are first read as 64-bit integers and narrowed only once
 * their value is known to fit. Cells and colours are put together from float reads. A false result
 * means the caller's value was not touched.
 */
#include "puzzle/PuzzleJson.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/FieldReader.h"

namespace {
// Every level-record read logs under the same name.
engine::json::FieldReader Reader(const nlohmann::json& object) { return {object, "level record"}; }
}  // namespace

void PuzzleJson::LogSkipped(std::string_view key, std::string_view why) {
    engine::Log::Warning("level record: key \"" + std::string(key) + "\" skipped, " + std::string(why));
}

bool PuzzleJson::ReadInt32(const nlohmann::json& object, std::string_view key, std::int32_t& value) {
    return Reader(object).Int32(key, value);
}

bool PuzzleJson::ReadLetter(const nlohmann::json& object, std::string_view key, char16_t& value) {
    std::int64_t read = 0;
    // The limits make the cast below lossless: 65536 is refused instead of wrapping round to code
    // 0.
    if (!Reader(object).Integer(key, 0, 0xFFFF, read)) return false;
    value = static_cast<char16_t>(read);
    return true;
}

bool PuzzleJson::ReadWordStatus(const nlohmann::json& object, std::string_view key, WordStatus& value) {
    std::int64_t read = 0;
    // The full 64-bit range is let through so that the status check sees the number as stored.
    // Narrowed to 32 bits first, 4294967297 would turn into 1 and pass as a known status.
    if (!Reader(object).Integer(key, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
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
    return Reader(object).Float(key, value);
}

bool PuzzleJson::ReadString(const nlohmann::json& object, std::string_view key, std::string& value) {
    return Reader(object).String(key, value);
}

const nlohmann::json* PuzzleJson::FindArray(const nlohmann::json& object, std::string_view key) {
    // The pointer leads into `object`, so use it only while that document lives unchanged.
    return Reader(object).Array(key);
}

bool PuzzleJson::ReadCell(const nlohmann::json& element, engine::Vec2& cell) {
    if (!element.is_object()) {
        LogSkipped("x/y", std::string("a cell is not an object but ") + element.type_name());
        return false;
    }
    engine::Vec2 read;
    // The results of the component reads are ignored on purpose: {"x": 3} is accepted as (3, 0),
    // and even an empty object counts as a cell.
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
    // As with cells, an unreadable component keeps its starting value and the colour is still
    // accepted; only an element that is not an object is refused.
    engine::Color read;
    ReadFloat(element, "r", read.r);
    ReadFloat(element, "g", read.g);
    ReadFloat(element, "b", read.b);
    ReadFloat(element, "a", read.a);
    color = read;
    return true;
}
