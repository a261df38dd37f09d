#pragma once
// The player's bar colour in a match: always the local player's colour, so
// the table tells at a glance who found what.
#include "engine/core/Component.h"
#include "grid/ILineColor.h"

class MultiplayerLineDrawerColorPallerManager : public engine::Component, public ILineColor {
public:
    engine::Color GetRandomColorToUse() override;
};
