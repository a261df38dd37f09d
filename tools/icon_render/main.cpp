// icon_render SVG SIZE PNG: draws the SVG at SIZE x SIZE pixels into PNG.
// The menu icons are rendered from the one drawing, so they never drift apart.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string_view>

namespace {

constexpr int kLargestSize = 1024;

// Wrong arguments end with 2, while a file that cannot be read, drawn or written ends with 1.
int Usage() {
    std::fputs("usage: icon_render SVG SIZE PNG  (SIZE from 1 to 1024 pixels)\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    const std::string_view sizeText = argv[2];
    int size = 0;
    // The parse must stop at the very end of the text, so "64px" is refused although it begins
    // with a number.
    const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (error != std::errc{} || end != sizeText.data() + sizeText.size() || size < 1 || size > kLargestSize)
        return Usage();

    SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
    if (!file) {
        std::fprintf(stderr, "icon_render: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_LoadSizedSVG_RW(file, size, size),
                                                                   &SDL_FreeSurface);
    // The loader leaves the stream to its caller. Closing it before the check covers both success
    // and failure.
    SDL_RWclose(file);
    if (!image) {
        std::fprintf(stderr, "icon_render: %s is not a drawing we can read: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // The loader keeps the drawing's proportions: one twice as wide as high, asked for at 64,
    // comes out 64 x 32 and is refused here.
    if (image->w != size || image->h != size) {
        std::fprintf(stderr, "icon_render: %s came out %dx%d, not %dx%d; is it square?\n", argv[1], image->w, image->h,
                     size, size);
        return 1;
    }
    if (IMG_SavePNG(image.get(), argv[3]) != 0) {
        std::fprintf(stderr, "icon_render: cannot write %s: %s\n", argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}
