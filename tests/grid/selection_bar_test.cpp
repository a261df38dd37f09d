// The selection bar: where it starts, how it stretches and turns with the
// drag, and when it stays on the table; and the palette it is coloured from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "grid/LevelColorPallet.h"
#include "support/LogCapture.h"
#include "support/SelectionTestScene.h"

namespace {

using engine::Vec2;
using testsupport::At;

// CAT across the top, DOG down the second column's neighbour, COB on the
// diagonal, BEE hidden, ON partly hidden.
Level WordsLevel() {
    // Coordinates are {row, column}, so COB reads (0,0) C, (1,1) O, (2,2) B and TGB runs down
    // column 2. CAT and COB share their first cell, and TGB starts on the last cell of CAT.
    return testsupport::LevelWithWords({"CATS", "OOGX", "WEBK", "LIME"},
                                       {{"CAT", {0, 0}, {0, 2}},
                                        {"COB", {0, 0}, {2, 2}},
                                        {"SXKE", {0, 3}, {3, 3}, WordStatus::PartiallyHidden},
                                        {"TGB", {0, 2}, {2, 2}, WordStatus::Hidden}});
}

// The bar's axis on screen in world units: from the middle of its start edge to the middle of its end edge.
struct Axis {
    // The order matters: start is the end the bar grows from and end is where the drag has got to,
    // so end minus start gives the direction of the selection.
    Vec2 start, end;
};
// Averaging two neighbouring corners gives the middle of the edge between them: corners 0 and 3
// bound the lower edge, 1 and 2 the upper. Because the corners are taken in world space, the
// result already includes the bar's rotation and scale.
Axis AxisOf(const engine::GameObject& bar) {
    Vec2 c[4];  // lower-left, upper-left, upper-right, lower-right (in the bar's own frame)
    bar.transform().GetWorldCorners(c);
    return {(c[0] + c[3]) * 0.5f, (c[1] + c[2]) * 0.5f};
}
// Goes through the centre of the rect rather than the object's position, so the answer doesn't
// depend on where the cell's pivot lies.
Vec2 WorldCentre(const engine::GameObject& cell) {
    const auto& t = cell.transform();
    return t.TransformPoint(t.rect().Center());
}
// With a unit vector as b this is the signed length of a along b, which is how the test below
// measures overhang and sideways drift.
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

class SelectionBar : public testsupport::SelectionSceneTest {
protected:
    void SetUp() override {
        SelectionSceneTest::SetUp();
        LoadSelection(WordsLevel());
    }
};

// Length is in canvas units and rotation in degrees, counter-clockwise from a bar pointing up. Up
// the table is therefore 0, right is -90, left is 90 and down is -180.
struct BarCase {
    At from, to;
    float length;
    float rotation;
};

// Straight bars measure 100 per cell covered: (0,0) to (0,3) covers four cells and gives 400,
// (1,1) to (1,2) gives 200. Diagonal ones measure 100 times the square root of two per cell, less
// 50, so three cells give about 374.3.
TEST_F(SelectionBar, StretchesAndTurnsFromTheFirstCellToTheCellReached) {
    const float diagonal = 100 * 1.4142135f * 4 - 50;  // about 515.7
    const BarCase cases[] = {
        {{0, 0}, {0, 3}, 400, -90},       {{0, 0}, {3, 3}, diagonal, -135}, {{0, 3}, {0, 0}, 400, 90},
        {{3, 0}, {0, 0}, 400, 0},         {{0, 0}, {2, 0}, 300, -180},      {{3, 0}, {1, 2}, 100 * 1.4142135f * 3 - 50, -45},
        {{1, 1}, {1, 2}, 200, -90},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " to " + std::to_string(c.to.x) + "," +
                     std::to_string(c.to.y));
        // Over every cell of the line, as a finger would go.
        std::vector<At> path{c.from};
        // The larger of the two differences counts the steps on straight and diagonal lines alike.
        // It can't be zero here, since each case ends on a different cell from its start, so the
        // divisions below are defined.
        const int steps = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
        // Dividing before multiplying is exact because each difference is either zero or plus or
        // minus steps. For (3,0) to (1,2), steps is 2 and the path becomes (3,0), (2,1), (1,2).
        for (int i = 1; i <= steps; ++i)
            path.push_back({c.from.x + (c.to.x - c.from.x) / steps * i, c.from.y + (c.to.y - c.from.y) / steps * i});
        // Press leaves the finger down, which keeps the bar current while it is measured. The
        // Release at the end of the loop body finishes the drag before the next case.
        Press(path);
        engine::GameObject* bar = drawer->currentLine();
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(bar->transform().sizeDelta().y, c.length, 0.05f);
        EXPECT_NEAR(bar->transform().sizeDelta().x, 80, 0.01f);  // the thickness stays
        // Angles that differ by whole turns are the same direction, so the difference is folded
        // into -180 to 180. A bar reporting 270 where -90 is expected differs by 360, which folds
        // to 0.
        const float turn = std::remainder(bar->transform().localRotation() - c.rotation, 360.0f);
        EXPECT_NEAR(turn, 0, 0.01f);

        // It runs through both cell centres, starting behind the first and ending past the last.
        const Axis axis = AxisOf(*bar);
        const Vec2 first = WorldCentre(scene.CellObject(c.from.x, c.from.y));
        const Vec2 last = WorldCentre(scene.CellObject(c.to.x, c.to.y));
        const Vec2 along = (axis.end - axis.start) / (axis.end - axis.start).Length();
        // The direction turned by a quarter, so a dot product with it gives the distance of a
        // point from the bar's axis.
        const Vec2 across{-along.y, along.x};
        // World length of one canvas unit, taken from two neighbouring cells that lie 100 units
        // apart. Dividing by it keeps the tolerances below in canvas units whatever the scale of
        // the canvas.
        const float unit = (WorldCentre(scene.CellObject(0, 1)) - WorldCentre(scene.CellObject(0, 0))).Length() / 100;
        for (Vec2 centre : {first, last}) EXPECT_NEAR(Dot(centre - axis.start, across) / unit, 0, 0.5f);
        // A straight bar is 100 longer than the distance between its end cells, a diagonal one
        // about 91.4 (515.7 against 424.3). Asking for more than 40 at both ends therefore also
        // rules out a bar pushed noticeably towards one side.
        EXPECT_GT(Dot(first - axis.start, along) / unit, 40);
        EXPECT_GT(Dot(axis.end - last, along) / unit, 40);
        Release(c.to);
    }
}

// One cell is a case of its own: the rule for straight lines would give 100, but the bar is 80 by
// 80. Coming back to the start has to restore that size, not 100.
TEST_F(SelectionBar, ReturningToTheFirstCellShrinksItBack) {
    Press({{0, 0}});
    const float dot = drawer->currentLine()->transform().sizeDelta().y;
    EXPECT_NEAR(dot, 80, 0.01f);  // as thick as it is long
    // The finger goes out to the third cell and back to the second, so the bar has to shrink from
    // 300 to the 200 of two cells.
    Press({{0, 0}, {0, 1}, {0, 2}, {0, 1}});
    EXPECT_NEAR(drawer->currentLine()->transform().sizeDelta().y, 200, 0.01f);
    // The touch input raises nothing for the first cell; other sources of moves do.
    InputEventManager::CallUserDidMoveToANewCell(scene.CellObject(0, 0));
    EXPECT_NEAR(drawer->currentLine()->transform().sizeDelta().y, dot, 0.01f);
}

TEST_F(SelectionBar, StaysOnAListedWordStillToFindAndOnlyThere) {
    // One controller serves the whole loop, because later cases rely on the words that earlier
    // ones found.
    testsupport::FindsListedWords controller(*scene.utility);
    // The cases run in order and barsAfter is the total kept so far, not the number added. CAT
    // brings it to 1, and repeating CAT leaves it there since the word is no longer to be found.
    struct Release {
        const char* name;
        std::vector<At> path;
        std::size_t barsAfter;
    } releases[] = {
        {"a tap", {{1, 1}}, 0},
        {"no word", {{1, 0}, {1, 1}, {1, 2}}, 0},
        {"a hidden word", {{0, 2}, {1, 2}, {2, 2}}, 0},
        {"a listed word", {{0, 0}, {0, 1}, {0, 2}}, 1},
        {"the same word again", {{0, 0}, {0, 1}, {0, 2}}, 1},
        {"the same word backwards is no word", {{0, 2}, {0, 1}, {0, 0}}, 1},
        {"a partly hidden word", {{0, 3}, {1, 3}, {2, 3}, {3, 3}}, 2},
        {"a diagonal word", {{0, 0}, {1, 1}, {2, 2}}, 3},
    };
    for (const Release& r : releases) {
        SCOPED_TRACE(r.name);
        Drag(r.path);
        Frame();  // removed bars go at the end of the frame
        // The drawer lets go of the bar on release whether the bar stays on the table or not, so a
        // kept bar can't be stretched by the next drag.
        EXPECT_EQ(drawer->currentLine(), nullptr);
        EXPECT_EQ(Bars().size(), r.barsAfter);
    }
    // The kept bars carry the colours the level recorded, in order, all different.
    const auto bars = Bars();
    const auto& used = GameplayData::Shared().ColorsUsed;
    // Must hold before the loop below, which indexes the recorded colours by bar number.
    ASSERT_EQ(used.size(), bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(bars[i]->GetComponent<engine::Image>()->color(), used[i]);
    EXPECT_NE(used[0], used[1]);
    EXPECT_NE(used[1], used[2]);
    EXPECT_NE(used[0], used[2]);
    // A colour given to a found word leaves the free list, which is what keeps later words from
    // sharing it.
    for (const engine::Color& c : used)
        EXPECT_EQ(std::count(pallet->colorsPalletToUse().begin(), pallet->colorsPalletToUse().end(), c), 0);
}

TEST_F(SelectionBar, DrawnLinesStayAndLeaveTheDragAlone) {
    const engine::Color colour{0.1f, 0.2f, 0.3f, 0.6f};
    // Both ends are given at once and the line runs from the top right to the bottom left. It
    // covers four cells, so it has the same length as a dragged diagonal, about 515.7.
    drawer->DrawALineOnObjects(scene.CellObject(0, 3), scene.CellObject(3, 0), colour);
    EXPECT_EQ(drawer->currentLine(), nullptr);
    ASSERT_EQ(Bars().size(), 1u);
    EXPECT_EQ(Bars()[0]->GetComponent<engine::Image>()->color(), colour);
    EXPECT_NEAR(Bars()[0]->transform().sizeDelta().y, 100 * 1.4142135f * 4 - 50, 0.05f);
    // Spells "OO", which is no word of the level, so the drag's own bar goes and the drawn one is
    // the bar left.
    Drag({{1, 0}, {1, 1}});
    Frame();
    EXPECT_EQ(Bars().size(), 1u);
}

// The distance is added to each axis in full, so NE by 5 from (10,20) is (15,25) and not a point 5
// away along the diagonal. NUllPosition ignores the point and gives (1000,1000).
TEST(LineDrawerDirections, MoveAPointAlongEachDirectionWithYUp) {
    const Vec2 p{10, 20};
    const struct {
        Direction d;
        Vec2 expected;
    } cases[] = {{Direction::North, {10, 25}}, {Direction::NE, {15, 25}}, {Direction::East, {15, 20}},
                 {Direction::SE, {15, 15}},    {Direction::South, {10, 15}}, {Direction::SW, {5, 15}},
                 {Direction::West, {5, 20}},   {Direction::NW, {5, 25}},     {Direction::NUllPosition, {1000, 1000}}};
    for (const auto& c : cases) {
        EXPECT_EQ(LineDrawer::GetNewPositionBasedOnDirection(p, 5, c.d), c.expected);
        EXPECT_EQ(LineDrawer::AdjustAncoraBasedOnOppositeDirection(p, 5, c.d), c.expected);
    }
    testsupport::LogCapture log;
    // A value outside the enum gets the same (1000,1000) as NUllPosition, but is also logged as an
    // error.
    EXPECT_EQ(LineDrawer::GetNewPositionBasedOnDirection(p, 5, static_cast<Direction>(42)), Vec2(1000, 1000));
    EXPECT_TRUE(log.Has("invalid enum value", engine::LogLevel::Error));
    EXPECT_TRUE(log.Has("direction", engine::LogLevel::Error));
}

// Has no SetUp of its own, because each test loads the level in its own way: one with colours
// already used, one without.
class BarPallet : public testsupport::SelectionSceneTest {};

TEST_F(BarPallet, AResumedLevelStartsWithoutTheColoursItAlreadyShows) {
    const auto& full = LevelColorPallet::Load().colorsPallet;
    // Guards the indexes 2 and 5 used below.
    ASSERT_GE(full.size(), 6u);
    // The callback fills in the used colours as part of loading the level, so the palette has them
    // to leave out when the test first looks at it.
    LoadSelection(WordsLevel(), [&](GameplayData& level) { level.ColorsUsed = {full[2], full[5]}; });
    const auto& free = pallet->colorsPalletToUse();
    EXPECT_EQ(free.size(), full.size() - 2);
    EXPECT_EQ(std::count(free.begin(), free.end(), full[2]), 0);
    EXPECT_EQ(std::count(free.begin(), free.end(), full[5]), 0);
    // Each pick is random, so a single one would prove little. Picking doesn't take a colour off
    // the list, so fifty picks can't run it dry and set off a refill.
    for (int i = 0; i < 50; ++i) {
        const engine::Color c = pallet->GetRandomColorToUse();
        EXPECT_NE(c, full[2]);
        EXPECT_NE(c, full[5]);
    }
}

TEST_F(BarPallet, RunningOutOfColoursStartsOverWithTheWholePalette) {
    LoadSelection(WordsLevel());
    const std::size_t n = LevelColorPallet::Load().colorsPallet.size();
    std::vector<engine::Color> handedOut;
    for (std::size_t i = 0; i < n; ++i) {
        handedOut.push_back(pallet->GetRandomColorToUse());
        // Finding a word is what uses up the colour just picked, so the two calls go in pairs. The
        // word's content plays no part here and a default one will do.
        pallet->UserFoundAWord(LevelWord());
    }
    EXPECT_TRUE(pallet->colorsPalletToUse().empty());
    // Sorting puts equal colours next to each other, which adjacent_find needs in order to notice
    // a repeat.
    std::sort(handedOut.begin(), handedOut.end(), [](auto& a, auto& b) { return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b); });
    EXPECT_EQ(std::adjacent_find(handedOut.begin(), handedOut.end()), handedOut.end());  // no colour twice

    // The list is empty at this point, so this pick has to refill it first.
    const engine::Color again = pallet->GetRandomColorToUse();
    const auto& full = LevelColorPallet::Load().colorsPallet;
    EXPECT_NE(std::find(full.begin(), full.end(), again), full.end());
    // Still the full n after the pick: the refill brought everything back and the new colour is
    // not used up until a word is found with it.
    EXPECT_EQ(pallet->colorsPalletToUse().size(), n);
    // The level records every colour used, the repeated one too.
    EXPECT_EQ(GameplayData::Shared().ColorsUsed.size(), n);
}

}  // namespace
