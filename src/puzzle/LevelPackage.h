#pragma once
// One cell of a level's table in its saved form.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

class LevelPackage {
public:
    LevelPackage() = default;
    LevelPackage(std::int32_t x, std::int32_t y, char16_t letter) : x(x), y(y), letter(letter) {}

    std::int32_t x = 0;  // row
    std::int32_t y = 0;  // column
    char16_t letter = 0;

    bool operator==(const LevelPackage&) const = default;

    // {"x": row, "y": column, "letter": 16-bit code}
    nlohmann::ordered_json ToJson() const;
    // Reads the keys present over a blank entry; false (logged) when the
    // element is not an object.
    static bool FromJson(const nlohmann::json& element, LevelPackage& package);
};
