#pragma once
// Tells whether a level state read back from a save can be played as it
// stands. A save that was damaged or edited by hand can read cleanly key by
// key and still describe no playable level: a table of size 0 or 100000,
// cells left empty, a found word the level does not have, one word found
// twice. Such a state must never become the level in play, or it would be
// drawn as an empty square and saved back on every later launch.
//
// Playable means:
//   - both table sizes lie in 1..kMaxTableSide, and the saved entries (as
//     read, when they describe this table) cover every cell exactly once,
//     none outside it;
//   - every cell holds a letter (LetterText::IsLetter);
//   - every word lies on the table as a straight run of cells, one step
//     apart, that spells its text, and at least one word is listed;
//   - every found word is an entry of the level (text, availability and
//     cells), and no text is found twice;
//   - the stars are not negative, and there are no more bar colours than
//     listed finds, each colour within 0..1.
#include <cstdint>
#include <optional>
#include <string>

class GameplayData;

class LevelStateCheck {
public:
    LevelStateCheck() = delete;

    // The game's tables are at most 10 x 11; twice that still lays out on a
    // phone with cells a finger can hit, and nothing larger was ever made.
    static constexpr std::int32_t kMaxTableSide = 20;

    // Why the state cannot be played (the first fault found), or none when it can.
    static std::optional<std::string> FindFault(const GameplayData& state);
};
