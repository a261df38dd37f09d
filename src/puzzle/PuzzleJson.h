#pragma once
// Strict field readers for the puzzle records' saved form. A key that is
// absent (or null) leaves the field alone silently; a key of the wrong type or
// out of range is logged and leaves the field alone too, so one damaged value
// never costs the rest of a saved level.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "puzzle/WordStatus.h"

class PuzzleJson {
public:
    PuzzleJson() = delete;

    static bool ReadInt32(const nlohmann::json& object, std::string_view key, std::int32_t& value);
    static bool ReadFloat(const nlohmann::json& object, std::string_view key, float& value);
    static bool ReadString(const nlohmann::json& object, std::string_view key, std::string& value);
    static bool ReadLetter(const nlohmann::json& object, std::string_view key, char16_t& value);
    static bool ReadWordStatus(const nlohmann::json& object, std::string_view key, WordStatus& value);

    // The array under `key`, or null when absent or (logged) not an array.
    static const nlohmann::json* FindArray(const nlohmann::json& object, std::string_view key);

    // {"x","y"} and {"r","g","b","a"}: missing components read as 0; false
    // (logged) when the element is not an object.
    static bool ReadCell(const nlohmann::json& element, engine::Vec2& cell);
    static bool ReadColor(const nlohmann::json& element, engine::Color& color);

    static void LogSkipped(std::string_view key, std::string_view why);
};
