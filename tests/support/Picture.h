#pragma once
// A PNG (a screenshot) read back pixel by pixel, for tests that look at
// what was drawn.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace testsupport {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class Picture {
public:
    explicit Picture(const std::string& path);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    Rgb At(int x, int y) const;
    // Relative luminance 0..1 (Rec. 709 weights on the stored channels).
    double Brightness(int x, int y) const;

private:
    struct Free {
        void operator()(SDL_Surface* s) const;
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

}  // namespace testsupport
