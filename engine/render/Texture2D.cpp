/*
 * Holds a picture as one 32-bit word per pixel, row after row, with alpha in the top byte, then
 * red, green and blue. Colours are floats outside and bytes inside, so a value read back may
 * differ slightly from the one set.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// Clamps first, then rounds: 0.5 gives 127.5, stored as 128 and read back as about 0.502.
std::uint32_t Channel(float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// Sizes below 1 become 1, so there is always a pixel.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

std::shared_ptr<Texture2D> Texture2D::Solid(Color color) {
    auto t = std::make_shared<Texture2D>(1, 1);
    t->SetPixel(0, 0, color);
    return t;
}

std::shared_ptr<Texture2D> Texture2D::FromArgbRows(int width, int height, const void* rows, int pitch) {
    auto t = std::make_shared<Texture2D>(width, height);
    if (!rows || width < 1 || height < 1 || pitch < width * 4) return t;  // a wrong layout reads as clear
    const auto* bytes = static_cast<const std::uint8_t*>(rows);
    // Row by row, as `pitch` may include padding: width 3 with pitch 16 copies 12 bytes and skips
    // 4.
    for (int y = 0; y < height; ++y)
        std::memcpy(t->pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                    bytes + static_cast<std::ptrdiff_t>(y) * pitch, static_cast<std::size_t>(width) * 4u);
    return t;
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Opaque red becomes 0xFFFF0000.
    pixels_[static_cast<std::size_t>(y) * width_ + x] =
        (Channel(c.a) << 24) | (Channel(c.r) << 16) | (Channel(c.g) << 8) | Channel(c.b);
    ++version_;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint32_t p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return {((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, (p & 255) / 255.0f, ((p >> 24) & 255) / 255.0f};
}

}  // namespace engine
