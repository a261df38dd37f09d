/*
 * Converts colours both ways by splitting the hue circle into six sectors. ToHsv finds the sector
 * from the largest channel and the difference of the other two; FromHsv picks the sector from the
 * hue and blends the channels inside it.
 */
#include "settings/ColorHsv.h"

#include <algorithm>
#include <cmath>

Hsv ToHsv(engine::Color c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float chroma = max - min;
    Hsv out{0, 0, max};
    // Black keeps hue and saturation 0; leaving here also avoids dividing by a zero max.
    if (max <= 0) return out;
    out.s = chroma / max;
    // A grey has no hue, and chroma is the divisor below.
    if (chroma <= 0) return out;
    float sector = 0;  // in sixths of a turn
    if (max == c.r)
        sector = (c.g - c.b) / chroma;
    else if (max == c.g)
        sector = 2 + (c.b - c.r) / chroma;
    else
        sector = 4 + (c.r - c.g) / chroma;
    out.h = sector / 6;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives sector -0.5, hue -0.083, and so
    // 0.917 after the wrap.
    if (out.h < 0) out.h += 1;
    return out;
}

engine::Color FromHsv(Hsv in) {
    const float v = in.v;
    if (in.s <= 0) return {v, v, v, 1};
    // Dropping the whole turns lets a hue of 1.25 or -0.75 act as 0.25.
    const float h6 = (in.h - std::floor(in.h)) * 6;
    // Rounding can bring h6 to exactly 6 for a tiny negative hue; the cap keeps that in the last
    // sector, where f = 1 gives red as it should.
    const int sector = std::min(static_cast<int>(h6), 5);
    const float f = h6 - static_cast<float>(sector);
    const float p = v * (1 - in.s);
    const float q = v * (1 - in.s * f);
    const float t = v * (1 - in.s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}
