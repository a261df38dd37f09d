/*
 * Assembles the standard cell that GridGenerator uses when it has no template of its own. Tile and
 * CellManager share the parent object, and the letter is a child, which is where
 * CellManager::label() looks for it.
 */
#include "grid/GridCellTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "grid/CellManager.h"
#include "grid/GridDrawLayers.h"

namespace {
constexpr engine::Color kTile{0.42f, 0.33f, 0.86f, 0.09f};  // the accent, faint over the grid panel
constexpr engine::Color kInk{0.17f, 0.16f, 0.29f, 1};
constexpr float kTileRadius = 16;
constexpr float kDefaultLetterSize = 50;  // GridUIConfiguration sets the real size
}  // namespace

engine::GameObject& GridCellTemplate::Build(engine::GameObject& parent) {
    engine::GameObject& cell = parent.AddChild("Cell");
    engine::Image& tile = cell.AddComponent<engine::Image>();
    tile.SetSprite(engine::Sprite::RoundedRect(kTileRadius));
    tile.SetColor(kTile);
    tile.SetRaycastTarget(true);  // the touch input looks for the CellManager on the hit object
    tile.SetDrawLayer(GridDrawLayers::kTiles);
    cell.AddComponent<CellManager>();

    engine::GameObject& letter = cell.AddChild("Letter");
    // Filling the whole tile lets the centred alignment put the letter in the tile's middle at
    // whatever size the layout gives.
    letter.transform().Stretch();
    engine::Label& text = letter.AddComponent<engine::Label>();
    text.SetFontSize(kDefaultLetterSize);
    text.SetBold(true);
    text.SetColor(kInk);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetWrap(false);
    // The letter covers the tile; if it took touches, the hit object would be this child, which
    // carries no CellManager.
    text.SetRaycastTarget(false);
    return cell;
}
