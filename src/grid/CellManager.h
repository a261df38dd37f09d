#pragma once
// One cell of the letter grid: its (row, column) and the label that shows its
// letter. What a selection spells is read from these labels.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class CellManager : public engine::Component {
public:
    // Row and column (x = row from the top, y = column from the left), whole numbers.
    engine::Vec2 Coordinate;

    // Sets the coordinate and the text of the child label.
    void Init(engine::Vec2 coordinate, std::string_view letter);

    // The child label (the first one under the cell); null when the cell has none.
    engine::Label* label() const;
    // The label's text; empty without a label.
    std::string Letter() const;

    void Describe(nlohmann::json& out) const override;

private:
    mutable engine::Ref<engine::Label> label_;
};
