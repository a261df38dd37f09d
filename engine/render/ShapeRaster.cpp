/*
 * Turns shape outlines into white ARGB surfaces whose alpha carries the anti-aliasing. Each public
 * function sets up its geometry and hands Raster a function giving the distance from a point to
 * the outline; Raster samples it once per pixel and converts it to alpha. A surface that cannot be
 * created comes back as null, and a returned one belongs to the caller.
 */
#include "engine/render/ShapeRaster.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace engine {
namespace {

SDL_Surface* NewSurface(int w, int h) {
    // A zero or negative size still yields a one-pixel side.
    return SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
}

// Fills the surface from a signed distance in pixels (negative inside).
template <class Distance>
SDL_Surface* Raster(int w, int h, Distance distance) {
    SDL_Surface* s = NewSurface(w, h);
    if (!s) return nullptr;
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch in bytes, since SDL may pad a row beyond w * 4.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // Sampling at the pixel centre keeps symmetric shapes symmetric.
            const float d = distance(x + 0.5f, y + 0.5f);
            // The edge ramp is one pixel wide: d = -0.5 gives full alpha, d = 0 gives 128 and d =
            // 0.5 gives none.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            const auto a = static_cast<std::uint32_t>(std::lround(coverage * 255.0f));
            // Clear pixels stay white too, so filtering or scaling cannot pull dark colour into
            // the edges.
            row[x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    return s;
}

}  // namespace

SDL_Surface* RasterRoundedRect(int width, int height, float radius) {
    const float hw = width * 0.5f, hh = height * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    return Raster(width, height, [=](float x, float y) {
        // Symmetry folds the point into one quadrant, measured from the centre of the corner arc.
        // For a 10 x 10 box with r = 2, the pixel at (0.5, 0.5) gets qx = qy = 1.5, so d = 2.12 -
        // 2 = 0.12 and alpha is 97.
        const float qx = std::abs(x - hw) - (hw - r);
        const float qy = std::abs(y - hh) - (hh - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        // The second term is non-zero only when both q values are negative, where it gives the
        // depth to the nearest side.
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

SDL_Surface* RasterTurnedRoundedRect(int boxWidth, int boxHeight, float width, float height, float radius, float degrees,
                                     float centreX, float centreY) {
    const float hw = width * 0.5f, hh = height * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    const float turn = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosT = std::cos(turn), sinT = std::sin(turn);
    return Raster(boxWidth, boxHeight, [=](float x, float y) {
        // Back into the shape's own axes: undo the clockwise turn.
        const float dx = x - centreX, dy = y - centreY;
        // With y pointing down, at 90 degrees a point straight below the centre gets u = dy, so it
        // lands on the shape's right-hand side.
        const float u = dx * cosT + dy * sinT, v = -dx * sinT + dy * cosT;
        const float qx = std::abs(u) - (hw - r);
        const float qy = std::abs(v) - (hh - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

SDL_Surface* RasterEllipse(int width, int height) {
    const float a = width * 0.5f, b = height * 0.5f;
    return Raster(width, height, [=](float x, float y) {
        const float px = x - a, py = y - b;
        // Dividing the ellipse equation by its gradient length approximates the distance, closely
        // near the outline where alpha varies. For a = b = 10 and px = 10.5, py = 0 it gives
        // 0.1025 / 0.21 = 0.49 against a true 0.5.
        const float f = (px * px) / (a * a) + (py * py) / (b * b) - 1.0f;
        const float gx = 2 * px / (a * a), gy = 2 * py / (b * b);
        const float g = std::hypot(gx, gy);
        // The gradient vanishes at the centre, which odd sizes sample exactly; the depth there is
        // the shorter half axis.
        return g > 1e-6f ? f / g : -std::min(a, b);
    });
}

SDL_Surface* RasterStar(int width, int height) {
    // Ten corners of a five-pointed star (point up), fitted to the box.
    constexpr float kInner = 0.48f;
    std::array<Vec2, 10> p;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 10; ++i) {
        // Corners are 36 degrees apart starting at the top, even ones on the outer radius and odd
        // ones on the inner.
        const float angle = std::numbers::pi_v<float> * (0.5f + i / 5.0f);
        const float r = (i % 2 == 0) ? 1.0f : kInner;
        p[i] = {r * std::cos(angle), -r * std::sin(angle)};
        minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
    }
    // Each axis is scaled on its own, so the star touches all four sides and stretches in a box
    // that is not square.
    for (Vec2& v : p) v = {(v.x - minX) / (maxX - minX) * width, (v.y - minY) / (maxY - minY) * height};
    return Raster(width, height, [&p](float x, float y) {
        // Signed distance to a polygon: nearest edge, sign by the crossing rule.
        const Vec2 q{x, y};
        float best = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            const Vec2 e = p[j] - p[i], w = q - p[i];
            // Clamping t keeps the nearest point on the edge itself instead of on its endless
            // line.
            const float t = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.0f, 1.0f);
            best = std::min(best, (w - e * t).SqrLength());
            // Comparing both ends with the same strict test skips horizontal edges, so the
            // division is never by zero, and counts a corner shared by two edges consistently.
            if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                inside = !inside;
        }
        const float d = std::sqrt(best);
        return inside ? -d : d;
    });
}

}  // namespace engine
