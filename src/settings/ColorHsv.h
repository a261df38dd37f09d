#pragma once
// Colours in the hue-saturation-value model: hue, saturation and value in
// 0..1 (hue 1 is a full turn). Values above 1 are allowed on the way back
// and give channels above 1 (bright colours for glows).
#include "engine/core/Math.h"

struct Hsv {
    float h = 0, s = 0, v = 0;
};

// Alpha is dropped.
Hsv ToHsv(engine::Color rgb);
// Opaque.
engine::Color FromHsv(Hsv hsv);
