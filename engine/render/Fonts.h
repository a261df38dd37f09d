#pragma once
// Fonts by family key, found through fontconfig and opened with SDL_ttf.
// Families: "Quicksand" (the game's rounded sans; regular and bold),
// "FontAwesome" (icons, Font Awesome 4.7) and "Emoji" (Noto Color Emoji,
// whose glyphs are fixed-size bitmaps that the renderer scales). A family
// that is not installed falls back to DejaVu Sans, with a log line.
//
// Measuring needs no renderer, so layout is the same headless and windowed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

inline constexpr const char* kDefaultFontFamily = "Quicksand";
inline constexpr const char* kIconFontFamily = "FontAwesome";
inline constexpr const char* kEmojiFontFamily = "Emoji";

// Which font draws a code point: icons live in the private use area.
enum class GlyphSource { Text, Icon, Emoji };
GlyphSource ClassifyCodepoint(std::uint32_t codepoint);
// Joiners and modifiers that stay with the emoji before them.
bool IsEmojiModifier(std::uint32_t codepoint);

struct FontMetrics {
    float height = 0;    // pixels of one line's box
    float ascent = 0;
    float lineSkip = 0;  // distance between baselines
};

class FontLibrary {
public:
    static FontLibrary& Shared();

    // Size in pixels of a one-line run; an emoji run is scaled to `pixelSize` high.
    Vec2 Measure(const std::string& family, bool bold, int pixelSize, std::string_view text);
    FontMetrics Metrics(const std::string& family, bool bold, int pixelSize);

    // A white run on a transparent background (emoji keep their colours). Null when nothing
    // can be drawn. The caller owns the surface (SDL_FreeSurface).
    SDL_Surface* Render(const std::string& family, bool bold, int pixelSize, std::string_view text);
    // Emoji are rendered at the font's bitmap size; the caller scales.
    SDL_Surface* RenderEmoji(std::string_view text);

    // The file a family resolved to ("" when none); for the log and tests.
    std::string ResolvedFile(const std::string& family, bool bold);

    // Closes every font, TTF_Quit and FcFini (clean shutdown under LeakSanitizer).
    static void Shutdown();

    ~FontLibrary();

private:
    FontLibrary();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
