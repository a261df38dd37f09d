/*
 * Gives the letters of the grid one font size, looked up in LevelUIConfiguration by the column
 * count.
 */
#include "grid/GridUIConfiguration.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "grid/CellManager.h"
#include "grid/LevelUIConfiguration.h"

void GridUIConfiguration::Start() {
    _leveConfiguration = &LevelUIConfiguration::Load();
    ConfigureGridFont();
}

void GridUIConfiguration::ConfigureGridFont() {
    // GridGenerator::ShowLevel can call this before Start() has run, so the configuration is
    // loaded on demand.
    if (!_leveConfiguration) _leveConfiguration = &LevelUIConfiguration::Load();
    const auto* layout = GetComponent<engine::GridLayoutGroup>();
    if (!layout) {
        engine::Log::Warning("GridUIConfiguration: \"" + gameObject().Path() + "\" has no GridLayoutGroup");
        return;
    }
    // ShowLevel sets constraintCount to the level's columns before calling here, with 1 for an
    // empty table.
    const float size = static_cast<float>(_leveConfiguration->GetFontSize(layout->constraintCount));
    // Cells replaced by ShowLevel stay in the tree until the frame ends, hence the skip of those
    // pending destruction.
    for (const auto& root : gameObject().GetScene().RootObjects())
        for (CellManager* cell : root->GetComponentsInChildren<CellManager>(true))
            if (engine::Label* letter = cell->label(); letter && !cell->gameObject().IsDestroyPending())
                letter->SetFontSize(size);
}
