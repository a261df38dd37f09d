#pragma once
// Measures the free space between the letter table and the bottom of the
// screen, so the banner is shown only where it does not cover the table.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class BottomSpaceCalulcator final : public engine::Component {
public:
    // The letter table's rectangle (the grid generator's object); set by whoever builds the grid.
    void SetLetterTable(engine::RectTransform* table) { letterTable_ = table; }
    engine::RectTransform* LetterTable() const { return letterTable_.Get(); }

    // Distance from the bottom centre of the screen to the table's position,
    // minus the table's height, in units of the first canvas (the layout's
    // units: 1080 across a phone whatever its pixels). 0 (and a warning)
    // without a table or a canvas.
    float GetAvailableSpaceFromBottom() const;

private:
    engine::Ref<engine::RectTransform> letterTable_;
};
