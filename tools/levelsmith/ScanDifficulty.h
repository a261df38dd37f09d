#pragma once
// How hard a table is to solve, measured by a simulated player who reads the
// table the way people do: every row left to right, then every row right to
// left, then the columns top to bottom and bottom to top, then the diagonals
// that read left to right (down, then up), then those diagonals backwards.
// A word is found when the player has read its last letter along its own
// direction; its cost is the number of cells read from the start until then.
// A level's difficulty is the sum of its listed words' costs (hidden words
// are a bonus nobody has to find).
#include <cstdint>
#include <vector>

#include "puzzle/LevelWord.h"

namespace levelsmith {

// Cells read before the word is found; 0 when its cells are not a straight
// run of one step inside a rows x columns table.
std::int64_t ScanCost(const LevelWord& word, std::int32_t rows, std::int32_t columns);

std::int64_t ScanDifficulty(const std::vector<LevelWord>& words, std::int32_t rows, std::int32_t columns);

}  // namespace levelsmith
