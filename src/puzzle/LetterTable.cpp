/*
 * Builds the letter table and provides its bounds-checked access, which tests Contains before
 * using the unchecked operator.
 */
#include "puzzle/LetterTable.h"

#include <algorithm>

// The cell count uses the already clamped members, which relies on rows_ and columns_ being
// declared before cells_.
LetterTable::LetterTable(std::int32_t rows, std::int32_t columns, char16_t fill)
    : rows_(std::max(rows, 0)),
      columns_(std::max(columns, 0)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), fill) {}

std::optional<char16_t> LetterTable::At(std::int32_t x, std::int32_t y) const {
    if (!Contains(x, y)) return std::nullopt;
    return (*this)(x, y);
}

bool LetterTable::Set(std::int32_t x, std::int32_t y, char16_t letter) {
    if (!Contains(x, y)) return false;
    (*this)(x, y) = letter;
    return true;
}
