/*
 * Builds words and moves them to and from JSON, one at a time or as a whole list. Reading fills a
 * blank word or a new list first and hands it over at the end, so a refused value leaves the
 * caller's data alone. Damage is contained at the smallest level: a bad cell costs that cell, and
 * a bad element costs that word.
 */
#include "puzzle/LevelWord.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"
#include "puzzle/LetterText.h"
#include "puzzle/PuzzleJson.h"

namespace {
// Built on first use and kept, so the returned reference stays valid for later calls.
const std::string& WordKey() { static const std::string key = engine::json::BackingField("Word"); return key; }
const std::string& CellsKey() {
    static const std::string key = engine::json::BackingField("CoordinatesdInGrid");
    return key;
}
const std::string& AvailabilityKey() {
    static const std::string key = engine::json::BackingField("Availability");
    return key;
}
}  // namespace

LevelWord::LevelWord(std::vector<engine::Vec2> cooridnatesInGrid, std::string_view word, WordStatus wordAvailability)
    : Word(LetterText::ToUpper(word)), CoordinatesdInGrid(std::move(cooridnatesInGrid)), Availability(wordAvailability) {}

// Counting bytes would give too many: "É" takes two bytes in UTF-8 but is one letter here.
std::size_t LevelWord::LetterCount() const { return LetterText::Length16(Word); }

nlohmann::ordered_json LevelWord::ToJson() const {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const engine::Vec2& cell : CoordinatesdInGrid) cells.push_back(cell);
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out[WordKey()] = Word;
    out[CellsKey()] = std::move(cells);
    // Stored as the enum's number, which ReadWordStatus checks on the way back.
    out[AvailabilityKey()] = static_cast<std::int32_t>(Availability);
    return out;
}

bool LevelWord::FromJson(const nlohmann::json& element, LevelWord& word) {
    if (!element.is_object()) {
        PuzzleJson::LogSkipped("word", std::string("a word is not an object but ") + element.type_name());
        return false;
    }
    LevelWord read;
    PuzzleJson::ReadString(element, WordKey(), read.Word);
    if (const nlohmann::json* cells = PuzzleJson::FindArray(element, CellsKey())) {
        for (const nlohmann::json& cellJson : *cells) {
            engine::Vec2 cell;
            // A refused cell is left out without a placeholder, so the list can end up shorter
            // than LetterCount and later cells move up one position.
            if (PuzzleJson::ReadCell(cellJson, cell)) read.CoordinatesdInGrid.push_back(cell);
        }
    }
    // Without a usable status the word stays Hidden, and GetNumberOfNonHiddenWordToFind does not
    // count it.
    PuzzleJson::ReadWordStatus(element, AvailabilityKey(), read.Availability);
    word = std::move(read);
    return true;
}

nlohmann::ordered_json LevelWord::ListToJson(const std::vector<LevelWord>& words) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const LevelWord& word : words) out.push_back(word.ToJson());
    return out;
}

bool LevelWord::ReadListOver(const nlohmann::json& object, std::string_view key, std::vector<LevelWord>& words) {
    const nlohmann::json* array = PuzzleJson::FindArray(object, key);
    // An absent key keeps the current words, while an empty array goes on to clear them.
    if (!array) return false;
    std::vector<LevelWord> read;
    read.reserve(array->size());
    for (const nlohmann::json& element : *array) {
        LevelWord word;
        if (FromJson(element, word)) read.push_back(std::move(word));
    }
    words = std::move(read);
    return true;
}
