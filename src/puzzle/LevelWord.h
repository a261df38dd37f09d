#pragma once
// A word of a level: its upper-case text, its cells first letter first, and
// how it is shown. Two words are the same word when their texts are equal
// (ordinal, case-sensitive); cells and availability play no part, so every
// "already found?" test treats two entries with one text as one word.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "puzzle/WordStatus.h"

class LevelWord {
public:
    LevelWord() = default;
    // Upper-cases `word`. Words read from resources and save files bypass this
    // and keep the text as stored.
    LevelWord(std::vector<engine::Vec2> cooridnatesInGrid, std::string_view word, WordStatus wordAvailability);

    std::string Word;                                // UTF-8
    std::vector<engine::Vec2> CoordinatesdInGrid;    // (row, column) per letter
    WordStatus Availability = WordStatus::Hidden;

    // Number of letters as the table counts them (16-bit code units).
    std::size_t LetterCount() const;

    bool operator==(const LevelWord& other) const { return Word == other.Word; }

    // {"<Word>k__BackingField", "<CoordinatesdInGrid>k__BackingField", "<Availability>k__BackingField"}
    nlohmann::ordered_json ToJson() const;
    // Reads the keys present over a blank word; false (logged) when the element
    // is not an object.
    static bool FromJson(const nlohmann::json& element, LevelWord& word);

    // A list of words as an array, and read back: an array under `key`
    // replaces `words`, elements that are not objects are logged and skipped.
    static nlohmann::ordered_json ListToJson(const std::vector<LevelWord>& words);
    static bool ReadListOver(const nlohmann::json& object, std::string_view key, std::vector<LevelWord>& words);
};
