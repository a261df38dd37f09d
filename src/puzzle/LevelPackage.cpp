/*
 * Converts one table cell to and from its saved object, building the result aside so that a
 * rejected element leaves the caller's entry untouched.
 */
#include "puzzle/LevelPackage.h"

#include <nlohmann/json.hpp>

#include "puzzle/PuzzleJson.h"

nlohmann::ordered_json LevelPackage::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["x"] = x;
    out["y"] = y;
    out["letter"] = static_cast<std::uint16_t>(letter);
    return out;
}

bool LevelPackage::FromJson(const nlohmann::json& element, LevelPackage& package) {
    if (!element.is_object()) {
        PuzzleJson::LogSkipped("_serializableTable", std::string("an entry is not an object but ") + element.type_name());
        return false;
    }
    // A key that is missing or unusable keeps its 0, and the entry still counts: {"letter": 65}
    // puts an A at row 0, column 0.
    LevelPackage read;
    PuzzleJson::ReadInt32(element, "x", read.x);
    PuzzleJson::ReadInt32(element, "y", read.y);
    PuzzleJson::ReadLetter(element, "letter", read.letter);
    package = read;
    return true;
}
