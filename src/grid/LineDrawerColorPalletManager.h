#pragma once
// The palette that colours the selection bars. Only its colour event lives
// here yet, so the level state can record bar colours; the component itself
// (palette, random colour, found-word handler) comes with the selection bar.
#include "engine/core/Math.h"
#include "engine/events/Event.h"

class LineDrawerColorPalletManager {
public:
    // The colour of the bar just kept has been used for a found word.
    static engine::Event<const engine::Color&> LinewDrawerDidUseColor;
};
