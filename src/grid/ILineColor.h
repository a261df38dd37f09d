#pragma once
// Where a selection bar gets its colour from.
#include "engine/core/Math.h"

class ILineColor {
public:
    virtual ~ILineColor() = default;
    virtual engine::Color GetRandomColorToUse() = 0;
};
