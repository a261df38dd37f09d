#pragma once
// The letters of a level: a rows x columns table of 16-bit code units.
// Cell (x, y) is row x from the top, column y from the left; code 0 is empty.
#include <cstdint>
#include <optional>
#include <vector>

class LetterTable {
public:
    LetterTable() = default;
    // Negative sizes count as 0.
    LetterTable(std::int32_t rows, std::int32_t columns, char16_t fill = 0);

    std::int32_t Rows() const { return rows_; }
    std::int32_t Columns() const { return columns_; }
    bool Contains(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < rows_ && y < columns_; }

    // Unchecked access for loops bounded by Rows()/Columns().
    char16_t operator()(std::int32_t x, std::int32_t y) const { return cells_[Index(x, y)]; }
    char16_t& operator()(std::int32_t x, std::int32_t y) { return cells_[Index(x, y)]; }

    // Checked access: none / false outside the table.
    std::optional<char16_t> At(std::int32_t x, std::int32_t y) const;
    bool Set(std::int32_t x, std::int32_t y, char16_t letter);

    bool operator==(const LetterTable&) const = default;

private:
    std::size_t Index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(y);
    }

    std::int32_t rows_ = 0;
    std::int32_t columns_ = 0;
    std::vector<char16_t> cells_;
};
