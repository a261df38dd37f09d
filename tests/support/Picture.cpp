/*
 * Converts a loaded image once to 32-bit ARGB, so each later pixel read is one array lookup and a
 * few shifts. A failed load leaves the surface null, so ok() must hold before the size or a pixel
 * is read.
 */
#include "support/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace testsupport {

Picture::Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
        surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(loaded);
    }
}

Picture::~Picture() = default;

void Picture::Free::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

int Picture::width() const { return surface_->w; }
int Picture::height() const { return surface_->h; }

Rgb Picture::At(int x, int y) const {
    // The pitch counts bytes and may include row padding; divided by 4 it gives the row step in
    // pixels.
    const auto* row = static_cast<const std::uint32_t*>(surface_->pixels) + y * (surface_->pitch / 4);
    const std::uint32_t p = row[x];
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

double Picture::Brightness(int x, int y) const {
    const Rgb c = At(x, y);
    return (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 255.0;
}

}  // namespace testsupport
