/*
 * Stores a picture as packed 32-bit pixels with bounds-checked access, and a version counter that
 * rises with each stored pixel.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::uint32_t Channel(float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// Sides are at least 1, and pixels start as transparent black. The buffer size relies on width_
// and height_ being declared before pixels_.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

std::shared_ptr<Texture2D> Texture2D::Solid(Color color) {
    auto t = std::make_shared<Texture2D>(1, 1);
    t->SetPixel(0, 0, color);
    return t;
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // A write outside the picture is ignored and leaves the version alone.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Opaque red packs to 0xFFFF0000.
    pixels_[static_cast<std::size_t>(y) * width_ + x] =
        (Channel(c.a) << 24) | (Channel(c.r) << 16) | (Channel(c.g) << 8) | Channel(c.b);
    ++version_;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint32_t p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // Values come back in steps of 1/255: 0.5 is stored as 128 and reads as about 0.502.
    return {((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, (p & 255) / 255.0f, ((p >> 24) & 255) / 255.0f};
}

}  // namespace engine
