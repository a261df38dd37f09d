#pragma once
// The bar colours' event. Declared here, below the grid that raises it and
// the level record that keeps the colours, so the record need not know the grid.
#include "engine/core/Math.h"
#include "engine/events/Event.h"

class LineColorEvents {
public:
    LineColorEvents() = delete;

    // The colour of the bar just kept has been used for a found word
    // (raised by LineDrawerColorPalletManager, which names it as its own).
    static engine::Event<const engine::Color&> LinewDrawerDidUseColor;
};
