/*
 * Builds a playable grid scene for tests out of a level. The level first goes into the shared
 * gameplay data, then a scene is registered whose builder creates the canvas, the backdrop and the
 * grid, and loading it plus one frame brings the cells into being. The builder fills a set of
 * handles that the caller gets as a copy. Cell lookups through those handles search the grid's
 * children anew on each call, so they follow a rebuilt grid. Two further helpers make levels from
 * rows of text or from a resource.
 */
#include "support/GridTestScene.h"

#include <algorithm>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"
#include "grid/CellManager.h"
#include "grid/GridCellTemplate.h"
#include "grid/GridGenerator.h"
#include "grid/GridUIConfiguration.h"
#include "grid/GridUtility.h"
#include "progress/GameplayData.h"

namespace testsupport {
namespace {
constexpr engine::Color kBackdrop{0.96f, 0.95f, 0.99f, 1};
constexpr engine::Color kPanel{1, 1, 1, 1};
}  // namespace

CellManager* GridScene::Cell(int x, int y) const {
    if (!grid) return nullptr;
    // Cells waiting to be destroyed are skipped, since after a rebuild an old cell can still hang
    // under the grid with the same coordinate. Small whole numbers are exact as floats, so
    // comparing with == works here.
    for (const auto& child : grid->Children())
        if (auto* cell = child->GetComponent<CellManager>(); cell && !child->IsDestroyPending())
            if (cell->Coordinate == engine::Vec2(static_cast<float>(x), static_cast<float>(y))) return cell;
    return nullptr;
}

engine::GameObject& GridScene::CellObject(int x, int y) const {
    CellManager* cell = Cell(x, y);
    if (!cell) {
        // Marks the test as failed without stopping it, so a reference still has to be returned;
        // the grid stands in for the cell.
        ADD_FAILURE() << "no cell at (" << x << ", " << y << ")";
        return *grid;
    }
    return cell->gameObject();
}

engine::Vec2 GridScene::ScreenCenter(int x, int y) const { return engine::ui::ScreenCenter(CellObject(x, y)); }

GridScene BuildGrid(engine::GameObject& canvas, int rows, int columns, const GridSceneLayout& layout) {
    GridScene scene;
    scene.canvas = &canvas;
    // A level without a table arrives as 0 x 0. At least one row and column keeps the container's
    // size meaningful.
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    // The tighter of the two directions decides, which keeps the cells square and the grid inside
    // both limits.
    const float cell = std::min(
        engine::FitCellExtent(layout.maxSize.x, layout.padding, layout.padding, layout.spacing, columns),
        engine::FitCellExtent(layout.maxSize.y, layout.padding, layout.padding, layout.spacing, rows));
    // There is one gap fewer than there are cells: three cells of 100 with spacing 8 and padding
    // 16 take 300 + 16 + 32 = 348.
    const auto extent = [&](int count) { return count * cell + (count - 1) * layout.spacing + 2 * layout.padding; };

    engine::GameObject& grid = canvas.AddChild("Grid");
    engine::RectTransform& t = grid.transform();
    // Anchor and pivot both sit at the top centre, so a taller grid grows downwards and its top
    // edge stays put. Moving down is negative y, hence the minus sign on the offset.
    t.SetAnchors({0.5f, 1}, {0.5f, 1});
    t.SetPivot({0.5f, 1});
    t.SetAnchoredPosition({0, -layout.top});
    t.SetSizeDelta({extent(columns), extent(rows)});
    engine::Image& panel = grid.AddComponent<engine::Image>();
    panel.SetSprite(engine::Sprite::RoundedRect(32));
    panel.SetColor(kPanel);
    // Keeps the panel from catching pointer events.
    panel.SetRaycastTarget(false);

    scene.grid = &grid;
    scene.layout = &grid.AddComponent<engine::GridLayoutGroup>();
    scene.layout->constraint = engine::GridConstraint::FixedColumnCount;
    scene.layout->constraintCount = columns;
    scene.layout->padding = {layout.padding, layout.padding, layout.padding, layout.padding};
    scene.layout->spacing = {layout.spacing, layout.spacing};
    scene.layout->cellSize = {cell, cell};
    scene.generator = &grid.AddComponent<GridGenerator>();
    scene.generator->level = &GameplayData::Shared();
    scene.configuration = &grid.AddComponent<GridUIConfiguration>();
    scene.utility = &grid.AddComponent<GridUtility>();
    scene.utility->level = &GameplayData::Shared();

    // A child of the canvas and not of the grid, so the layout group does not place it like a
    // cell.
    scene.lineDrawer = &canvas.AddChild("LineDrawer");
    scene.generator->lineDrawManager = scene.lineDrawer;
    scene.generator->_gridElement = &GridCellTemplate::Build;
    return scene;
}


GridScene LoadGridScene(const Level& level, const GridSceneLayout& layout) {
    GameplayData& inPlay = GameplayData::Shared();
    // Has to come before the scene is loaded, because the generator builds its cells from this
    // shared data.
    inPlay.Init("GridTestScene", level.Table.value_or(LetterTable()), level.Words, level.levelArgument, 0);
    const int rows = level.Table ? level.Table->Rows() : 0;
    const int columns = level.Table ? level.Table->Columns() : 0;

    // The registry keeps the builder, so it holds what it fills, not a reference to this frame.
    auto scene = std::make_shared<GridScene>();
    auto& scenes = engine::SceneManager::Instance();
    scenes.Register("GridTestScene", [scene, rows, columns, layout](engine::Scene& s) {
        engine::GameObject& root = s.CreateObject("Canvas");
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasScaler>();
        engine::GameObject& backdrop = root.AddChild("Backdrop");
        backdrop.transform().Stretch();
        engine::Image& image = backdrop.AddComponent<engine::Image>();
        image.SetColor(kBackdrop);
        image.SetRaycastTarget(false);
        *scene = BuildGrid(root, rows, columns, layout);
    });
    scenes.LoadSceneNow("GridTestScene");
    engine::Application::Instance().StepFrames(1);
    // The copied handles are plain pointers into the scene and are of no use once it is unloaded.
    return *scene;
}

// The first row sets the column count; longer rows are cut and shorter ones leave their last cells
// as the table made them. {"CAT", "DOG"} gives a 2 x 3 table with T at (0, 2), x being the row.
Level LevelFromRows(const std::vector<std::string>& rows) {
    const auto columns = rows.empty() ? 0 : static_cast<std::int32_t>(rows.front().size());
    LetterTable table(static_cast<std::int32_t>(rows.size()), columns);
    for (std::int32_t x = 0; x < table.Rows(); ++x)
        for (std::int32_t y = 0; y < columns && y < static_cast<std::int32_t>(rows[x].size()); ++y)
            table(x, y) = static_cast<char16_t>(rows[x][y]);
    Level level;
    level.Init(std::move(table), {}, "Test");
    return level;
}

Level LevelFromResource(std::string_view path) {
    Level level;
    auto text = engine::Resources::LoadText(path);
    // The text is tested first, so a missing resource is never dereferenced. The failure does not
    // end the test, and the caller still receives a level.
    if (!text || !level.ReadJsonText(*text, path)) ADD_FAILURE() << "level " << path << " does not load";
    return level;
}

}  // namespace testsupport
