#include "grid/GridGenerator.h"


#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/DrawLayerGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "grid/CellManager.h"
#include "grid/GridCellTemplate.h"
#include "grid/GridUIConfiguration.h"
#include "progress/GameplayData.h"
#include "puzzle/LetterText.h"

namespace {

// Code 0 marks a cell a damaged record left empty: show nothing rather than a NUL.
std::string LetterOf(char16_t code) { return code == 0 ? std::string() : LetterText::ToUtf8(code); }

engine::GameObject& Root(engine::GameObject& object) {
    engine::GameObject* top = &object;
    while (top->Parent()) top = top->Parent();
    return *top;
}

}  // namespace

void GridGenerator::Start() {
    if (!level) {
        engine::Log::Warning("GridGenerator: \"" + gameObject().Path() + "\" was given no level; no cells are built");
        return;
    }
    ShowLevel(*level);
}

void GridGenerator::ShowLevel(const Level& level) {
    engine::GameObject& container = gameObject();
    engine::GameObject* lineDrawer = lineDrawManager.Get();

    // Old cells leave the layout, the hit tests and the cell queries at once;
    // their memory goes at the end of the frame. The bar layer is kept: it may
    // already sit here from the template or from an earlier table.
    std::vector<engine::GameObject*> old;
    for (const auto& child : container.Children())
        if (child.get() != lineDrawer && !child->IsDestroyPending()) old.push_back(child.get());
    for (engine::GameObject* child : old) {
        child->SetActive(false);
        engine::Destroy(child);
    }

    const std::int32_t rows = level.Table ? level.Table->Rows() : 0;
    const std::int32_t columns = level.Table ? level.Table->Columns() : 0;
    if (!level.Table) engine::Log::Warning("GridGenerator: the level has no letter table, the grid stays empty");

    // Tiles, then bars, then letters, whatever the order of the objects (GridDrawLayers).
    if (!container.GetComponent<engine::DrawLayerGroup>()) container.AddComponent<engine::DrawLayerGroup>();

    auto* layout = container.GetComponent<engine::GridLayoutGroup>();
    if (layout) {
        layout->constraint = engine::GridConstraint::FixedColumnCount;
        layout->constraintCount = columns > 0 ? columns : 1;
    } else {
        engine::Log::Error("GridGenerator: \"" + container.Path() + "\" has no GridLayoutGroup to place the cells");
    }

    if (lineDrawer) {
        lineDrawer->SetParent(&container);
        lineDrawer->transform().Stretch();
        lineDrawer->transform().SetLocalScale(engine::Vec3::One());
        auto* element = lineDrawer->GetComponent<engine::LayoutElement>();
        if (!element) element = &lineDrawer->AddComponent<engine::LayoutElement>();
        element->ignoreLayout = true;
    }

    // A finger sliding across the table passes over the spacing between
    // cells; each cell's hit area reaches a little past half-way into it so
    // the drag never "leaves the table" between two letters, not even on the
    // exact seam.
    constexpr float kSeamOverlap = 1.0f;
    const engine::Vec2 half = layout ? layout->spacing * 0.5f : engine::Vec2{};
    const engine::Vec2 gap{half.x + kSeamOverlap, half.y + kSeamOverlap};
    const CellTemplate& build = _gridElement ? _gridElement : CellTemplate(&GridCellTemplate::Build);
    for (std::int32_t x = 0; x < rows; ++x) {
        for (std::int32_t y = 0; y < columns; ++y) {
            engine::GameObject& cell = build(container);
            cell.SetName("Cell_" + std::to_string(x) + "_" + std::to_string(y));
            cell.transform().SetLocalScale(engine::Vec3::One());
            auto* manager = cell.GetComponent<CellManager>();
            if (!manager) {
                engine::Log::Error("GridGenerator: the cell template made no CellManager; one is added");
                manager = &cell.AddComponent<CellManager>();
            }
            manager->Init({static_cast<float>(x), static_cast<float>(y)}, LetterOf((*level.Table)(x, y)));
            if (auto* hitArea = cell.GetComponent<engine::Graphic>()) hitArea->SetRaycastPadding(-gap.x, -gap.y, -gap.x, -gap.y);
        }
    }

    if (auto* configuration = container.GetComponent<GridUIConfiguration>()) configuration->ConfigureGridFont();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Root(container).transform());
}
