#pragma once
// A headless game-scene grid for tests: a 1080 x 1920 screen, a canvas, and
// under it the grid container the way a game scene template builds it
// (GridLayoutGroup, GridGenerator, GridUIConfiguration, GridUtility, in that
// order, plus the line-drawer object beside it). Later suites (selection,
// level play) put their own components on `scene.lineDrawer`, `scene.grid`
// or the canvas.
//
//   class MyTest : public testsupport::GridSceneTest {};
//   TEST_F(MyTest, ...) {
//       Load(testsupport::LevelFromRows({"CAT", "DOG"}));   // built and laid out
//       CellManager* c = scene.Cell(0, 2);                    // letter "T"
//       engine::Vec2 tap = scene.ScreenCenter(1, 0);           // pixels, y down
//   }
#include "support/HeadlessScreen.h"
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "puzzle/Level.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
}  // namespace engine
class CellManager;
class GridGenerator;
class GridUIConfiguration;
class GridUtility;

namespace testsupport {

// Where the grid sits, in canvas units of the 1080 x 1920 reference.
struct GridSceneLayout {
    engine::Vec2 maxSize{1000, 1000};  // the cells fit inside; the container is sized to them
    float top = 420;                   // canvas top edge to container top edge
    float padding = 16;
    float spacing = 8;
};

// Handles into the loaded scene (owned by it).
struct GridScene {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* grid = nullptr;
    engine::GameObject* lineDrawer = nullptr;
    engine::GridLayoutGroup* layout = nullptr;
    GridGenerator* generator = nullptr;
    GridUIConfiguration* configuration = nullptr;
    GridUtility* utility = nullptr;

    // The cell at (row, column) under the grid; null when there is none.
    CellManager* Cell(int x, int y) const;
    // Its object; fails the test (and returns the grid) when there is none.
    engine::GameObject& CellObject(int x, int y) const;
    // The centre of the cell on screen, pixels from the top-left, y down.
    engine::Vec2 ScreenCenter(int x, int y) const;
};

// The grid part of a game scene template, built under `canvas`: square cells
// sized (from outside, as the scene does) to fit `rows` x `columns`.
GridScene BuildGrid(engine::GameObject& canvas, int rows, int columns, const GridSceneLayout& layout = {});

// Puts `level` in play (GameplayData::Shared()), loads "GridTestScene" (a
// backdrop, a canvas and BuildGrid) and steps one frame, in which the grid's
// own Start builds the cells.
GridScene LoadGridScene(const Level& level, const GridSceneLayout& layout = {});

// A level whose table is these rows of ASCII letters (no words).
Level LevelFromRows(const std::vector<std::string>& rows);
// A level resource such as "Levels/Production/EN/Level_100"; fails the test when it does not load.
Level LevelFromResource(std::string_view path);

class GridSceneTest : public ::testing::Test {
protected:
    void SetUp() override { ResetHeadlessScreen(); }
    void TearDown() override { ResetHeadlessScreen(); }
    void Load(const Level& level, const GridSceneLayout& layout = {}) { scene = LoadGridScene(level, layout); }

    GridScene scene;
};

}  // namespace testsupport
