// Grid cells sized so the constraint count fills the rectangle.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ScreenFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "support/LogCapture.h"
#include "ui/screen/AdjustGridLayoutCellSize.h"

namespace {

using Axis = AdjustGridLayoutCellSize::Axis;
using RatioMode = AdjustGridLayoutCellSize::RatioMode;
using engine::Vec2;

// Checks the cell size that AdjustGridLayoutCellSize writes into a GridLayoutGroup on the same
// object. The table gives each case a rectangle, paddings, spacing and count, and the size
// expected after one frame. The share of one cell is the side along `expand`, less its paddings
// and the gaps between cells, divided by the count. Further tests resize the rectangle, leave out
// the grid, and call UpdateCellSize directly with a count of zero.
struct GridCase {
    const char* name;
    Vec2 rect;
    engine::RectOffset padding;
    Vec2 spacing;
    int count;
    Axis expand;
    RatioMode ratioMode;
    float cellRatio;
    Vec2 cell;  // expected; the grid starts with 80 x 80 cells
};
void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

class GridTest : public screentest::ScreenTest {
protected:
    // The 80 x 80 start makes an untouched side visible in the results. The constraint stays
    // FixedColumnCount even in the Axis::Y cases, so there `expand` alone makes the count stand
    // for rows.
    engine::GridLayoutGroup& Grid(Vec2 size) {
        engine::GameObject& o = Child(Root(), "Grid", {0, 0}, size);
        auto& grid = o.AddComponent<engine::GridLayoutGroup>();
        grid.cellSize = {80, 80};
        grid.constraint = engine::GridConstraint::FixedColumnCount;
        return grid;
    }
};

class GridCellTest : public GridTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridCellTest, FitsTheConstraintCount) {
    const GridCase& c = GetParam();
    engine::GridLayoutGroup& grid = Grid(c.rect);
    grid.padding = c.padding;
    grid.spacing = c.spacing;
    grid.constraintCount = c.count;
    // The settings are filled in after the component is added but before the first frame, which is
    // when it starts and reads them.
    auto& adjust = grid.gameObject().AddComponent<AdjustGridLayoutCellSize>();
    adjust.expand = c.expand;
    adjust.ratioMode = c.ratioMode;
    adjust.cellRatio = c.cellRatio;
    Frame();  // it starts
    engine::testing::ExpectNear(grid.cellSize, c.cell, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GridCellTest,
    ::testing::Values(
        GridCase{"ThreeColumnsOf330", {330, 500}, {}, {15, 15}, 3, Axis::X, RatioMode::Free, 1, {100, 80}},
        GridCase{"FixedRatioFollowsTheWidth", {330, 500}, {}, {15, 15}, 3, Axis::X, RatioMode::Fixed, 1.5f, {100, 150}},
        GridCase{"PaddingsComeOff", {400, 500}, {20, 30, 0, 0}, {10, 0}, 5, Axis::X, RatioMode::Free, 1, {62, 80}},
        GridCase{"SingleColumn", {250, 500}, {25, 25, 0, 0}, {40, 0}, 1, Axis::X, RatioMode::Fixed, 1, {200, 200}},
        GridCase{"RowsFillTheHeight", {300, 600}, {0, 0, 10, 10}, {0, 20}, 4, Axis::Y, RatioMode::Free, 1, {80, 130}},
        GridCase{"HeightDrivesTheWidth", {300, 600}, {0, 0, 10, 10}, {0, 20}, 4, Axis::Y, RatioMode::Fixed, 0.5f, {65, 130}},
        // Horizontal paddings do not count when rows fill the height.
        GridCase{"YIgnoresSidePaddings", {300, 400}, {50, 50, 0, 0}, {0, 30}, 2, Axis::Y, RatioMode::Free, 1, {80, 185}},
        GridCase{"TooNarrowGivesEmptyCells", {20, 500}, {}, {15, 15}, 3, Axis::X, RatioMode::Fixed, 1, {0, 0}},
        GridCase{"NoCountLeavesTheCells", {330, 500}, {}, {15, 15}, 0, Axis::X, RatioMode::Fixed, 1, {80, 80}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, FollowsItsRectangleWhenItChangesSize) {
    engine::GridLayoutGroup& grid = Grid({330, 500});
    grid.spacing = {15, 15};
    grid.constraintCount = 3;
    // Four cells in three columns put the last one, Child(3), on a second row.
    for (int i = 0; i < 4; ++i) grid.gameObject().AddChild("Cell" + std::to_string(i));
    auto& adjust = grid.gameObject().AddComponent<AdjustGridLayoutCellSize>();
    adjust.ratioMode = RatioMode::Fixed;
    Frame();
    ASSERT_FLOAT_EQ(grid.cellSize.x, 100);

    // (480 - 2 x 15) / 3 = 150, and the height follows through the fixed ratio.
    grid.transform().SetSizeDelta({480, 500});
    Frame();
    engine::testing::ExpectNear(grid.cellSize, {150, 150});
    // The grid lays its cells out at the new size in the same frame.
    engine::testing::ExpectNear(grid.gameObject().Child(3)->transform().rect().Size(), {150, 150});
}

TEST_F(GridTest, WithoutGridNothingHappens) {
    engine::GameObject& o = Child(Root(), "Plain", {0, 0}, {330, 500});
    o.AddComponent<AdjustGridLayoutCellSize>();
    Frame();
    EXPECT_EQ(o.GetComponent<engine::GridLayoutGroup>(), nullptr);
}

TEST_F(GridTest, ZeroCountIsReported) {
    engine::GridLayoutGroup& grid = Grid({330, 500});
    grid.constraintCount = 0;
    testsupport::LogCapture log;
    // Called directly, without waiting for a frame, so the report must come from UpdateCellSize
    // itself.
    grid.gameObject().AddComponent<AdjustGridLayoutCellSize>().UpdateCellSize();
    EXPECT_TRUE(log.Has("constraint count 0"));
}

}  // namespace
