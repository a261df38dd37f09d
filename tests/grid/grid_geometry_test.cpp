// Directions, walks and selections between cells, what they spell, where a
// word's cells are, and which screen edge a word lies on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "grid/CellManager.h"
#include "grid/GridUtility.h"
#include "puzzle/LevelWord.h"
#include "support/GridTestScene.h"
#include "support/LogCapture.h"

namespace {

using engine::Vec2;
using testsupport::GridSceneTest;

// Row r spells its letters from 'A' + r on: row 0 "ABCDEFGHIJ", row 1 "BCDEFGHIJK"...
Level TenByTen() {
    std::vector<std::string> rows;
    for (int x = 0; x < 10; ++x) {
        std::string row;
        // Row and column add up to at most 18, the letter S, so the modulo does not wrap at this
        // size. Cells on one up-right diagonal share a letter: from (9, 0) to (0, 9) each one is
        // J.
        for (int y = 0; y < 10; ++y) row += static_cast<char>('A' + (x + y) % 26);
        rows.push_back(row);
    }
    return testsupport::LevelFromRows(rows);
}

// Works out the expected letter from the formula instead of asking the cell, so a wrongly filled
// grid cannot confirm itself. Letter(2, 7) is J.
std::string Letter(int x, int y) { return std::string(1, static_cast<char>('A' + (x + y) % 26)); }

class GridGeometry : public GridSceneTest {
protected:
    // The base class has to set up its scene before Load can put a level into it.
    void SetUp() override {
        GridSceneTest::SetUp();
        Load(TenByTen());
    }
    GridUtility& grid() { return *scene.utility; }
    // Takes the row from c.x and the column from c.y, and expects a coordinate on the table.
    const engine::GameObject* At(Vec2 c) { return &scene.CellObject(static_cast<int>(c.x), static_cast<int>(c.y)); }

    static std::vector<Vec2> Coordinates(const GridUtility::Selection& cells) { return Coordinates(cells.cells()); }
    // Keeps the order of the list, which lets the tests compare walking order as well as content.
    // The references are followed unchecked, so the cells must still exist.
    static std::vector<Vec2> Coordinates(const GridUtility::CellList& cells) {
        std::vector<Vec2> out;
        for (const auto& ref : cells) out.push_back(ref->GetComponent<CellManager>()->Coordinate);
        return out;
    }
};

// first and last are (row, column) pairs, and cells lists the expected walk with both ends
// included. The expected word is derived from cells, so a case does not spell it out.
struct SelectionCase {
    const char* name;
    Vec2 first, last;
    Direction direction;
    std::vector<Vec2> cells;  // empty: not on one line
};

class Selections : public GridGeometry, public ::testing::WithParamInterface<SelectionCase> {};

// Puts one pair of cells to four queries that have to agree: without a common line there is no
// direction, the cell is unreachable, the selection is empty and so is the word.
TEST_P(Selections, DirectionReachabilityCellsAndWord) {
    const SelectionCase& c = GetParam();
    EXPECT_EQ(grid().GetDirectionBetweenObjcets(At(c.first), At(c.last)), c.direction);
    EXPECT_EQ(grid().IsCellReachable(c.first, c.last), !c.cells.empty());
    // Order counts here: the list has to run from first to last, so the same diagonal taken
    // backwards gives the reverse list.
    EXPECT_EQ(Coordinates(grid().GetSelectedObjects(At(c.first), At(c.last))), c.cells);
    std::string word;
    for (Vec2 p : c.cells) word += Letter(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_EQ(grid().GetWordFromSelecition(At(c.first), At(c.last)), word);
}

// count includes the starting cell: from (3, 3) with step (-1, -1) and count 4 the result is (3,
// 3), (2, 2), (1, 1), (0, 0).
std::vector<Vec2> Run(Vec2 from, Vec2 step, int count) {
    std::vector<Vec2> out;
    for (int i = 0; i < count; ++i) out.push_back(from + step * static_cast<float>(i));
    return out;
}

// North lowers the row and East raises the column, so SE raises both. The knight's move differs by
// 2 rows and 1 column and fits no line. A cell paired with itself counts as no line either, rather
// than as a selection of one.
INSTANTIATE_TEST_SUITE_P(
    TenByTen, Selections,
    ::testing::Values(
        SelectionCase{"DownRightDiagonal", {0, 0}, {3, 3}, Direction::SE, Run({0, 0}, {1, 1}, 4)},
        SelectionCase{"UpLeftDiagonal", {3, 3}, {0, 0}, Direction::NW, Run({3, 3}, {-1, -1}, 4)},
        SelectionCase{"KnightsMove", {2, 2}, {4, 3}, Direction::NUllPosition, {}},
        SelectionCase{"WholeRowRight", {5, 0}, {5, 9}, Direction::East, Run({5, 0}, {0, 1}, 10)},
        SelectionCase{"WholeColumnUp", {9, 4}, {0, 4}, Direction::North, Run({9, 4}, {-1, 0}, 10)},
        SelectionCase{"RowLeft", {7, 6}, {7, 2}, Direction::West, Run({7, 6}, {0, -1}, 5)},
        SelectionCase{"ColumnDown", {1, 8}, {4, 8}, Direction::South, Run({1, 8}, {1, 0}, 4)},
        SelectionCase{"UpRightDiagonal", {9, 0}, {0, 9}, Direction::NE, Run({9, 0}, {-1, 1}, 10)},
        SelectionCase{"DownLeftDiagonal", {2, 5}, {5, 2}, Direction::SW, Run({2, 5}, {1, -1}, 4)},
        SelectionCase{"Neighbours", {4, 4}, {4, 5}, Direction::East, Run({4, 4}, {0, 1}, 2)},
        SelectionCase{"SameCell", {6, 6}, {6, 6}, Direction::NUllPosition, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridGeometry, OneStepInEveryDirectionAndFarAwayForNone) {
    const Vec2 p{4, 4};
    const std::vector<std::pair<Direction, Vec2>> steps = {
        {Direction::North, {3, 4}}, {Direction::NE, {3, 5}}, {Direction::East, {4, 5}},
        {Direction::SE, {5, 5}},    {Direction::South, {5, 4}}, {Direction::SW, {5, 3}},
        {Direction::West, {4, 3}},  {Direction::NW, {3, 3}},    {Direction::NUllPosition, {1000, 1000}}};
    // The step is plain arithmetic on the position and needs no level. The far point for "no
    // direction" lies outside the table, so a border check refuses it.
    for (const auto& [direction, expected] : steps)
        EXPECT_EQ(GridUtility::GetNewPositionBasedOnDirection(p, direction), expected) << static_cast<int>(direction);

    testsupport::LogCapture log;
    // A number that is no direction gets the same far point as NUllPosition, but it is also logged
    // as an error.
    EXPECT_EQ(GridUtility::GetNewPositionBasedOnDirection(p, static_cast<Direction>(9)), Vec2(1000, 1000));
    EXPECT_TRUE(log.Has("invalid enum value", engine::LogLevel::Error));
    EXPECT_TRUE(log.Has("direction", engine::LogLevel::Error));
}

TEST_F(GridGeometry, BordersAreThoseOfTheLevelInPlay) {
    EXPECT_TRUE(grid().IsWithinBorde({0, 0}));
    EXPECT_TRUE(grid().IsWithinBorde({9, 9}));
    // Rows and columns run from 0 to 9, so 10 is the first value outside. Each axis is tried
    // alone, with the other one valid.
    EXPECT_FALSE(grid().IsWithinBorde({10, 0}));
    EXPECT_FALSE(grid().IsWithinBorde({0, 10}));
    EXPECT_FALSE(grid().IsWithinBorde({-1, 3}));
    EXPECT_FALSE(grid().IsWithinBorde({1000, 1000}));
}

TEST_F(GridGeometry, RepeatedSelectionIsTheSameListUntilThePairChanges) {
    const auto first = grid().GetSelectedObjects(At({0, 0}), At({0, 4}));
    // SameListAs asks whether both handles share one list, not whether their contents match, so
    // this shows that the second query reused the first answer.
    EXPECT_TRUE(grid().GetSelectedObjects(At({0, 0}), At({0, 4})).SameListAs(first));
    ASSERT_TRUE(grid().cache().resoults.has_value());
    EXPECT_TRUE(grid().cache().resoults->SameListAs(first));

    // A pair on no line answers a fresh empty list and leaves the cache alone.
    const auto none = grid().GetSelectedObjects(At({0, 0}), At({2, 1}));
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(none.SameListAs(first));
    EXPECT_TRUE(grid().cache().resoults->SameListAs(first));

    // Only the last cell differs from the first query, so both ends of the pair have to be
    // compared before a remembered list is reused.
    const auto other = grid().GetSelectedObjects(At({0, 0}), At({0, 3}));
    EXPECT_FALSE(other.SameListAs(first));
    EXPECT_EQ(other.size(), 4u);
    EXPECT_EQ(first.size(), 5u);  // a list already handed out is not changed by a later query
}

TEST_F(GridGeometry, NonCellsSelectNothing) {
    EXPECT_TRUE(grid().GetSelectedObjects(nullptr, At({0, 0})).empty());
    // The grid is a real object but carries no CellManager, so it is treated like null: nothing is
    // selected and no direction found.
    EXPECT_TRUE(grid().GetSelectedObjects(At({0, 0}), scene.grid).empty());
    EXPECT_EQ(grid().GetDirectionBetweenObjcets(scene.grid, At({0, 0})), Direction::NUllPosition);
    EXPECT_EQ(grid().GetWordFromSelecition(nullptr, nullptr), "");
}

TEST_F(GridGeometry, SpelledWordIsReadFromTheCellLabels) {
    // Changes the label alone. The level's table still has B at (0, 1), so a word read from the
    // table would be "ABC".
    scene.Cell(0, 1)->Init({0, 1}, "Z");
    EXPECT_EQ(grid().GetWordFromSelecition(At({0, 0}), At({0, 2})), "AZC");
}

TEST_F(GridGeometry, ReachabilityWithCellsListsPassedCellsInGridOrder) {
    std::optional<GridUtility::CellList> cells;
    ASSERT_TRUE(grid().IsCellReachable({3, 3}, {0, 0}, cells));
    ASSERT_TRUE(cells.has_value());
    // Origin excluded, last included, in grid (row-major) order rather than walking order.
    EXPECT_EQ(Coordinates(*cells), (std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}));

    // cells still holds the three from the call before. A failed query has to clear it, or a
    // caller could take the old cells for an answer.
    EXPECT_FALSE(grid().IsCellReachable({2, 2}, {4, 3}, cells));
    EXPECT_FALSE(cells.has_value());
    EXPECT_FALSE(grid().IsCellReachable({2, 2}, {2, 2}, cells));
}

TEST_F(GridGeometry, WordCellsFollowItsCoordinates) {
    // The text plays no part in the lookup: all three cells show J, yet the word "IJK" finds them
    // through its coordinates.
    const LevelWord word({{2, 7}, {3, 6}, {4, 5}}, "IJK", WordStatus::Visibile);
    EXPECT_EQ(Coordinates(grid().GetGameobjectForWord(word)), word.CoordinatesdInGrid);

    testsupport::LogCapture log;
    // The first coordinate is valid and the second is one row past the end. The answer is all or
    // nothing, so the valid cell is not returned alone.
    const LevelWord offGrid({{2, 7}, {10, 7}}, "XY", WordStatus::Visibile);
    EXPECT_TRUE(grid().GetGameobjectForWord(offGrid).empty());
    EXPECT_TRUE(log.Has("no cell at (10, 7)", engine::LogLevel::Error));
    EXPECT_TRUE(grid().GetGameobjectForWord(LevelWord({}, "", WordStatus::Visibile)).empty());
}

// Each flag expects true only if the whole word lies on that edge; touching it with one end is not
// enough.
struct EdgeCase {
    const char* name;
    std::vector<Vec2> coordinates;
    bool farRight, bottom, firstLine;
};

class ScreenEdges : public GridGeometry, public ::testing::WithParamInterface<EdgeCase> {};

// Only the coordinates decide, so the same text serves every case, even those with three or five
// cells.
TEST_P(ScreenEdges, WholeWordOnTheEdge) {
    const EdgeCase& c = GetParam();
    const LevelWord word(c.coordinates, "WORD", WordStatus::Visibile);
    EXPECT_EQ(grid().IsWordAtTheFarRightOfTheScreen(word), c.farRight);
    EXPECT_EQ(grid().IsWordAtTheBottomOfTheScreen(word), c.bottom);
    EXPECT_EQ(grid().IsWordAtThefirstLineOfTheScreen(word), c.firstLine);
}

// The horizontal word covers (5, 6) to (5, 9) and reaches the last column with its final letter
// only, so it does not count. The diagonal ends in the corner (9, 9) and is on neither edge for
// the same reason. Without coordinates no cell is off the edge, so all three answers are true.
INSTANTIATE_TEST_SUITE_P(
    TenByTen, ScreenEdges,
    ::testing::Values(EdgeCase{"VerticalInLastColumn", Run({2, 9}, {1, 0}, 4), true, false, false},
                      EdgeCase{"HorizontalEndingInLastColumn", Run({5, 6}, {0, 1}, 4), false, false, false},
                      EdgeCase{"AlongTheBottomRow", Run({9, 2}, {0, 1}, 5), false, true, false},
                      EdgeCase{"AlongTheTopRow", Run({0, 0}, {0, 1}, 3), false, false, true},
                      EdgeCase{"DiagonalIntoTheCorner", Run({6, 6}, {1, 1}, 4), false, false, false},
                      EdgeCase{"NoCoordinates", {}, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
