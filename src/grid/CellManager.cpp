/*
 * Ties a grid position to the letter shown there; the label's text is the sole store of the
 * letter, so changing the label changes what Letter() returns.
 */
#include "grid/CellManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

void CellManager::Init(engine::Vec2 coordinate, std::string_view letter) {
    Coordinate = coordinate;
    if (engine::Label* text = label()) text->SetText(std::string(letter));
}

engine::Label* CellManager::label() const {
    // An empty result is not final: the next call searches again.
    if (!label_) label_ = gameObject().GetComponentInChildren<engine::Label>(true);
    return label_.Get();
}

std::string CellManager::Letter() const {
    const engine::Label* text = label();
    return text ? text->text() : std::string();
}

void CellManager::Describe(nlohmann::json& out) const {
    out["coordinate"] = {Coordinate.x, Coordinate.y};
}
