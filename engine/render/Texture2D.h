#pragma once
// A small picture made by code (a 1x1 fade colour, a generated pattern),
// shown by a RawImage. Pixels are RGBA, 8 bits each, rows top to bottom.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture2D {
public:
    Texture2D(int width, int height);
    static std::shared_ptr<Texture2D> Solid(Color color);
    // A copy of `height` rows of 0xAARRGGBB pixels, `pitch` bytes apart (a
    // surface in SDL_PIXELFORMAT_ARGB8888): no per-pixel conversion.
    static std::shared_ptr<Texture2D> FromArgbRows(int width, int height, const void* rows, int pitch);

    int width() const { return width_; }
    int height() const { return height_; }
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }  // 0xAARRGGBB
    // Bumped on every change so renderers upload it again.
    std::uint64_t version() const { return version_; }

private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
