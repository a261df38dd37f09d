// Building the cells of a level: order, letters, positions, hit testing,
// the bar layer, rebuilding, and a start-up order that does not matter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/UiSystem.h"
#include "grid/CellManager.h"
#include "grid/GridCellTemplate.h"
#include "grid/GridGenerator.h"
#include "grid/GridUIConfiguration.h"
#include "grid/GridUtility.h"
#include "grid/LevelUIConfiguration.h"
#include "grid/LineDrawer.h"
#include "grid/WordComposer.h"
#include "progress/GameplayData.h"
#include "puzzle/LetterText.h"
#include "support/GridTestScene.h"
#include "support/LogCapture.h"

namespace {

using engine::Vec2;
using testsupport::GridSceneTest;
using testsupport::LevelFromRows;

// Reads direct children only, so the cells come back in sibling order, the order in which the
// layout places them. Children without a CellManager, such as the bar layer, are skipped. So are
// cells already marked for destruction, because after a rebuild the old ones can remain children
// until a frame has run.
std::vector<CellManager*> CellsInChildOrder(const engine::GameObject& grid) {
    std::vector<CellManager*> cells;
    for (const auto& child : grid.Children())
        if (auto* cell = child->GetComponent<CellManager>(); cell && !child->IsDestroyPending()) cells.push_back(cell);
    return cells;
}

// rows holds one string per table row, and the length of the first one is taken as the column
// count, so there must be at least one row and all must be equally long. name ends up in the
// test's name, which gtest limits to letters, digits and underscores.
struct TableCase {
    const char* name;
    std::vector<std::string> rows;
};

class ShowLevelBuilds : public GridSceneTest, public ::testing::WithParamInterface<TableCase> {};

// Compares each cell with the table it was built from, using only its place among the grid's
// children. A generator that filled columns first would put the right number of cells on screen
// but fail on Coordinate and Letter.
TEST_P(ShowLevelBuilds, OneCellPerLetterRowMajorAtItsPlace) {
    const auto& rows = GetParam().rows;
    Load(LevelFromRows(rows));
    const int columns = static_cast<int>(rows.front().size());
    EXPECT_EQ(scene.layout->constraint, engine::GridConstraint::FixedColumnCount);
    EXPECT_EQ(scene.layout->constraintCount, columns);

    const std::vector<CellManager*> cells = CellsInChildOrder(*scene.grid);
    ASSERT_EQ(cells.size(), rows.size() * rows.front().size());
    // One pitch serves both axes below, so this relies on square cells with equal spacing across
    // and down.
    const float pitch = scene.layout->cellSize.x + scene.layout->spacing.x;
    // Distances are taken from the first cell, which keeps the grid's own place on the screen and
    // its padding out of the comparison.
    const Vec2 origin = engine::ui::ScreenCenter(cells[0]->gameObject());
    for (std::size_t n = 0; n < cells.size(); ++n) {
        // x is the row and y the column. In the "Wide" table with 5 columns, n = 7 gives x = 1 and
        // y = 2, the letter H, expected two pitches right of the first cell and one below it.
        const int x = static_cast<int>(n) / columns, y = static_cast<int>(n) % columns;
        SCOPED_TRACE("cell " + std::to_string(n));
        EXPECT_EQ(cells[n]->Coordinate, Vec2(static_cast<float>(x), static_cast<float>(y)));
        EXPECT_EQ(cells[n]->Letter(), std::string(1, rows[x][y]));
        EXPECT_EQ(cells[n]->gameObject().transform().localScale(), engine::Vec3::One());
        // Screen y grows downwards: row x sits x pitches below row 0, column y to the right.
        const Vec2 centre = engine::ui::ScreenCenter(cells[n]->gameObject());
        EXPECT_NEAR(centre.x - origin.x, y * pitch, 0.5f);
        EXPECT_NEAR(centre.y - origin.y, x * pitch, 0.5f);
    }
}

// "Wide" and "Tall" have different row and column counts, so swapping the two would show in
// constraintCount. "SingleCell" is the smallest table, where no distance between cells comes into
// play.
INSTANTIATE_TEST_SUITE_P(Tables, ShowLevelBuilds,
                         ::testing::Values(TableCase{"Square", {"ABC", "DEF", "GHI"}},
                                           TableCase{"Wide", {"ABCDE", "FGHIJ"}},
                                           TableCase{"Tall", {"AB", "CD", "EF", "GH"}},
                                           TableCase{"SingleCell", {"Q"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridSceneTest, TheShippedTenByElevenLevelFillsTheGrid) {
    const Level level = testsupport::LevelFromResource("Levels/Production/EN/Level_100");
    // Stops the test here, because the table is dereferenced in the loop below.
    ASSERT_TRUE(level.Table);
    Load(level);
    EXPECT_EQ(CellsInChildOrder(*scene.grid).size(), 110u);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 11; ++y)
            ASSERT_EQ(scene.Cell(x, y)->Letter(), LetterText::ToUtf8((*level.Table)(x, y))) << x << "," << y;
    // Every listed word spells itself along its cells.
    for (const LevelWord& word : level.Words) {
        // Only the two end cells are handed to the selection query, which has to find the ones
        // between by itself. Coordinates that did not lie on one straight line would therefore
        // spell an empty string and fail the comparison.
        const auto& c = word.CoordinatesdInGrid;
        ASSERT_FALSE(c.empty());
        const engine::GameObject* first = &scene.CellObject(static_cast<int>(c.front().x), static_cast<int>(c.front().y));
        const engine::GameObject* last = &scene.CellObject(static_cast<int>(c.back().x), static_cast<int>(c.back().y));
        // A word of one letter is read straight from its cell: with the same cell at both ends
        // there is no direction, and GetWordFromSelecition answers an empty string.
        const std::string spelled = c.size() == 1 ? scene.Cell(int(c[0].x), int(c[0].y))->Letter()
                                                  : scene.utility->GetWordFromSelecition(first, last);
        EXPECT_EQ(spelled, word.Word);
        // One unknown coordinate makes this lookup return nothing at all, so an equal size means
        // that every coordinate of the word has a cell.
        EXPECT_EQ(scene.utility->GetGameobjectForWord(word).size(), c.size());
    }
}

TEST_F(GridSceneTest, TouchingACellsCentreHitsThatCell) {
    Load(LevelFromRows({"ABCD", "EFGH", "IJKL"}));
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 4; ++y) {
            const std::vector<engine::Graphic*> hits = engine::ui::Raycast(scene.ScreenCenter(x, y));
            // front() on an empty vector is undefined, so a miss has to end the test before the
            // next check.
            ASSERT_FALSE(hits.empty());
            // The topmost hit carries the cell itself: the letter label lets touches through.
            EXPECT_EQ(hits.front()->GetComponent<CellManager>(), scene.Cell(x, y)) << x << "," << y;
        }
    // The spacing between two cells belongs to one of them, so a finger sliding
    // over the seam never leaves the table between two letters.
    const Vec2 gap = (scene.ScreenCenter(0, 0) + scene.ScreenCenter(0, 1)) * 0.5f;
    // The loop below passes on an empty hit list too; this flag adds the demand that at least one
    // of the two neighbours is hit.
    bool neighbourHit = false;
    for (engine::Graphic* g : engine::ui::Raycast(gap)) {
        const CellManager* cell = g->GetComponent<CellManager>();
        if (cell) neighbourHit = true;
        // A graphic that is no cell, for instance something behind the table, may also be under
        // the point. A cell other than the two sharing the seam may not.
        EXPECT_TRUE(!cell || cell == scene.Cell(0, 0) || cell == scene.Cell(0, 1));
    }
    EXPECT_TRUE(neighbourHit);
}

TEST_F(GridSceneTest, TheBarLayerMovesUnderTheGridOutOfTheLayoutAndUnderTheLetters) {
    Load(LevelFromRows({"AB", "CD"}));
    ASSERT_EQ(scene.lineDrawer->Parent(), scene.grid);
    const auto* element = scene.lineDrawer->GetComponent<engine::LayoutElement>();
    ASSERT_NE(element, nullptr);
    // The bar layer comes before the cells among the grid's children. If the layout counted it, it
    // would take the first slot and push each letter one place on.
    EXPECT_TRUE(element->ignoreLayout);
    // Stretched over the grid, drawn before (under) every cell.
    const engine::PixelRect grid = engine::ui::ScreenRect(*scene.grid);
    // Compares the rectangles as they land on the screen, so the result counts whichever anchors
    // and offsets produce it.
    const engine::PixelRect bars = engine::ui::ScreenRect(*scene.lineDrawer);
    EXPECT_NEAR(bars.x, grid.x, 0.01f);
    EXPECT_NEAR(bars.width, grid.width, 0.01f);
    EXPECT_NEAR(bars.height, grid.height, 0.01f);
    for (const CellManager* cell : CellsInChildOrder(*scene.grid))
        EXPECT_LT(scene.lineDrawer->SiblingIndex(), cell->gameObject().SiblingIndex());
    // The cells are still where the layout puts them: the bar layer takes no slot.
    EXPECT_NEAR(scene.ScreenCenter(0, 0).x, grid.x + scene.layout->padding.left + scene.layout->cellSize.x / 2, 0.5f);
}

TEST_F(GridSceneTest, ShowingAnotherLevelReplacesTheCellsAndKeepsTheBarLayer) {
    Load(LevelFromRows({"ABC", "DEF"}));
    // This reference may be read only until the next StepFrames: ShowLevel deactivates the old
    // cell at once, and the frame then destroys it.
    const engine::GameObject& oldCell = scene.CellObject(0, 0);
    // Asks for row 0 before the switch for two reasons: the list is inspected once its cells are
    // destroyed, and the utility now remembers an answer that must not survive the new level.
    const auto oldSelection = scene.utility->GetSelectedObjects(&oldCell, &scene.CellObject(0, 2));
    ASSERT_EQ(oldSelection.size(), 3u);

    const Level next = LevelFromRows({"WXYZ", "STUV", "OPQR"});
    // The level in play changes first and the cells follow, so that borders and cells describe the
    // same 3 x 4 table when the queries below run.
    GameplayData::Shared().Init("Next", *next.Table, {}, "", 0);
    scene.generator->ShowLevel(next);

    // At once, within the same frame: new cells, new column count, queries follow.
    EXPECT_EQ(scene.layout->constraintCount, 4);
    EXPECT_EQ(CellsInChildOrder(*scene.grid).size(), 12u);
    // The old cell has to be inactive before it is destroyed, or it would still be drawn and
    // touched together with its replacement during this frame.
    EXPECT_FALSE(oldCell.activeInHierarchy());
    // Walks up and to the right over (2, 0), (1, 1) and (0, 2), which hold O, T and Y. Row 2 did
    // not exist in the previous level, so the answer needs the new cells.
    EXPECT_EQ(scene.utility->GetWordFromSelecition(&scene.CellObject(2, 0), &scene.CellObject(0, 2)), "OTY");
    // The same pair of coordinates as the selection made before the switch. A remembered answer
    // would still refer to the cells of "ABC".
    EXPECT_EQ(scene.utility->GetWordFromSelecition(&scene.CellObject(0, 0), &scene.CellObject(0, 2)), "WXY");
    EXPECT_EQ(scene.utility->GridElements().size(), 12u);

    // Destruction is carried out by the frame. ChildCount, unlike CellsInChildOrder, does not
    // filter out children waiting for it, so the total is checked only afterwards.
    engine::Application::Instance().StepFrames(1);
    EXPECT_EQ(scene.grid->ChildCount(), 13u);  // twelve cells and the bar layer
    EXPECT_EQ(scene.lineDrawer->Parent(), scene.grid);
    EXPECT_TRUE(scene.lineDrawer->activeInHierarchy());
    EXPECT_FALSE(oldSelection[0]);  // a list handed out earlier reads its destroyed cells as gone
}

TEST_F(GridSceneTest, LettersGetTheConfiguredSizeForTheColumnCount) {
    Load(LevelFromRows({"ABCDEFG", "HIJKLMN"}));
    // The size is looked up by columns, 7 here, not by the 2 rows or the 14 letters.
    const float expected = static_cast<float>(LevelUIConfiguration::Load().GetFontSize(7));
    for (const CellManager* cell : CellsInChildOrder(*scene.grid)) EXPECT_EQ(cell->label()->fontSize(), expected);

    // Handed to ShowLevel without another GameplayData Init, so the new size has to follow from
    // the level passed in, which has 10 columns.
    const Level wider = LevelFromRows({"ABCDEFGHIJ"});
    scene.generator->ShowLevel(wider);
    const float widerSize = static_cast<float>(LevelUIConfiguration::Load().GetFontSize(10));
    for (const CellManager* cell : CellsInChildOrder(*scene.grid)) EXPECT_EQ(cell->label()->fontSize(), widerSize);
}

// A template that puts the readers first still gets every cell.
TEST_F(GridSceneTest, ReadersStartingBeforeTheGridStillSeeEveryCell) {
    const Level level = LevelFromRows({"CAT", "DOG", "EEL"});
    // Must come before the scene loads: the parts below get a pointer to this shared data and read
    // the table when they start.
    GameplayData::Shared().Init("Order", *level.Table, {}, "", 0);
    GridUtility* utility = nullptr;
    engine::GameObject* grid = nullptr;
    // The builder runs during LoadSceneNow and fills utility and grid through its captures, so
    // both stay null until then. The scene owns the objects they point to.
    engine::SceneManager::Instance().Register("ReadersFirst", [&](engine::Scene& s) {
        engine::GameObject& root = s.CreateObject("Canvas");
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasScaler>();
        // The utility is added while the grid and its generator do not exist yet, which is the
        // unfavourable order this test is about.
        utility = &root.AddComponent<GridUtility>();
        utility->level = &GameplayData::Shared();
        grid = &root.AddChild("Grid");
        grid->transform().SetSizeDelta({600, 600});
        auto& layout = grid->AddComponent<engine::GridLayoutGroup>();
        layout.cellSize = {200, 200};
        grid->AddComponent<GridUIConfiguration>();
        grid->AddComponent<GridGenerator>().level = &GameplayData::Shared();
    });
    engine::SceneManager::Instance().LoadSceneNow("ReadersFirst");
    engine::Application::Instance().StepFrames(1);

    ASSERT_EQ(utility->GridElements().size(), 9u);
    // This scene has no bar layer, so the grid's children are just its cells and the index is row
    // times 3 plus column: (2, 0) is child 6. With another child in front, each index would be off
    // by one.
    const auto cell = [&](int x, int y) { return grid->Child(static_cast<std::size_t>(x * 3 + y)); };
    EXPECT_EQ(utility->GetWordFromSelecition(cell(0, 0), cell(0, 2)), "CAT");
    // Runs down and to the left through T at (0, 2), O at (1, 1) and E at (2, 0).
    EXPECT_EQ(utility->GetWordFromSelecition(cell(0, 2), cell(2, 0)), "TOE");
    const float expected = static_cast<float>(LevelUIConfiguration::Load().GetFontSize(3));
    // Child 4 is the centre cell (1, 1); three columns decide the expected size.
    EXPECT_EQ(grid->Child(4)->GetComponent<CellManager>()->label()->fontSize(), expected);
}

// The table's parts read only the level they are handed: a scene that hands
// them none gets an empty table and a warning from each part, never the
// letters of whatever level happens to be in play.
TEST_F(GridSceneTest, PartsHandedNoLevelStayEmptyAndSaySo) {
    const Level level = LevelFromRows({"CAT", "DOG", "EEL"});
    // Fills the shared data with a usable table on purpose. A part that fell back to it would show
    // nine cells instead of none.
    GameplayData::Shared().Init("InPlayElsewhere", *level.Table, {}, "", 0);
    // Starts listening before the scene loads, because the warnings are given while the parts
    // start up.
    testsupport::LogCapture log;
    GridUtility* utility = nullptr;
    engine::GameObject* grid = nullptr;
    engine::SceneManager::Instance().Register("NoLevelHanded", [&](engine::Scene& s) {
        engine::GameObject& root = s.CreateObject("Canvas");
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasScaler>();
        grid = &root.AddChild("Grid");
        grid->transform().SetSizeDelta({600, 600});
        grid->AddComponent<engine::GridLayoutGroup>().cellSize = {200, 200};
        grid->AddComponent<GridUIConfiguration>();
        // level is left unset here, and likewise on the GridUtility, LineDrawer and WordComposer
        // below.
        grid->AddComponent<GridGenerator>();
        utility = &grid->AddComponent<GridUtility>();
        root.AddChild("LineDrawer").AddComponent<LineDrawer>();
        engine::GameObject& composer = root.AddChild("WordComposer");
        composer.AddChild("Label").AddComponent<engine::Label>();
        composer.AddComponent<WordComposer>();
    });
    engine::SceneManager::Instance().LoadSceneNow("NoLevelHanded");
    engine::Application::Instance().StepFrames(1);

    EXPECT_TRUE(CellsInChildOrder(*grid).empty());
    EXPECT_TRUE(utility->GridElements().empty());
    // (0, 0) lies inside any table with at least one cell, so a refusal means the utility knows no
    // table at all.
    EXPECT_FALSE(utility->IsWithinBorde(Vec2{0, 0}));
    // Each message names the part and the path of its object. The generator and the utility share
    // one object, so only the part's name tells their two messages apart.
    for (const std::string said : {"GridGenerator: \"Canvas/Grid\"", "GridUtility: \"Canvas/Grid\"",
                                   "LineDrawer: \"Canvas/LineDrawer\"", "WordComposer: \"Canvas/WordComposer\""})
        EXPECT_TRUE(log.Has(said + " was given no level")) << said;
}

TEST_F(GridSceneTest, ALevelWithoutATableLeavesAnEmptyGrid) {
    // Shows a real table first, so that the empty level has two cells to remove.
    Load(LevelFromRows({"AB"}));
    testsupport::LogCapture log;
    scene.generator->ShowLevel(Level{});
    EXPECT_TRUE(CellsInChildOrder(*scene.grid).empty());
    // A layout with a fixed column count needs at least one column, so the count stops at 1
    // although the level has none.
    EXPECT_EQ(scene.layout->constraintCount, 1);
    EXPECT_TRUE(log.Has("no letter table"));
    // No frame has run since ShowLevel, so the utility has to drop the old cells at once.
    EXPECT_TRUE(scene.utility->GridElements().empty());
}

TEST_F(GridSceneTest, ATemplateWithoutACellManagerGetsOne) {
    Load(LevelFromRows({"AB"}));
    // Replaces the factory that ShowLevel uses for its cells. It must add the new object under the
    // given parent, which owns it, and return it; this one supplies a letter label but no
    // CellManager.
    scene.generator->_gridElement = [](engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& bare = parent.AddChild("Bare");
        bare.AddChild("Letter").AddComponent<engine::Label>();
        return bare;
    };
    testsupport::LogCapture log(engine::LogLevel::Error);
    scene.generator->ShowLevel(LevelFromRows({"XY"}));
    EXPECT_TRUE(log.Has("made no CellManager", engine::LogLevel::Error));
    // Looks at the second cell of the row, so the missing component has to be supplied beyond the
    // first one too. The check for null guards the call after it.
    ASSERT_NE(scene.Cell(0, 1), nullptr);
    EXPECT_EQ(scene.Cell(0, 1)->Letter(), "Y");
}

TEST_F(GridSceneTest, TheStandardCellIsATileWithItsLetterAsFirstChild) {
    Load(LevelFromRows({"A"}));
    // Built under the canvas rather than the grid, so the extra cell takes no slot in the layout
    // and the loaded table stays as it is.
    engine::GameObject& cell = GridCellTemplate::Build(*scene.canvas);
    ASSERT_NE(cell.GetComponent<CellManager>(), nullptr);
    ASSERT_NE(cell.GetComponent<engine::Graphic>(), nullptr);
    // The tile takes the touch and the letter over it must not. Otherwise the topmost hit would be
    // the label, which is not the object carrying the CellManager.
    EXPECT_TRUE(cell.GetComponent<engine::Graphic>()->raycastTarget());
    ASSERT_GE(cell.ChildCount(), 1u);
    const auto* letter = cell.Child(0)->GetComponent<engine::Label>();
    ASSERT_NE(letter, nullptr);
    EXPECT_FALSE(letter->raycastTarget());
    EXPECT_EQ(letter->alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_TRUE(letter->bold());
}

}  // namespace
