// The Italian words keep their accents (CITTÀ, PERCHÉ): every accented letter
// the Italian themes use must be drawn by the game's font as its own glyph,
// not as a missing-glyph box or as the bare letter.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "LevelChecks.h"
#include "engine/render/Fonts.h"

namespace content_levels {
namespace {

constexpr int kPixelSize = 64;

// Letters beyond A-Z in the Italian theme lists.
std::set<char16_t> AccentedLettersOfTheItalianThemes() {
    std::set<char16_t> letters;
    for (const ThemeList& theme : ReadThemes("it"))
        for (const std::string& word : theme.words)
            for (char16_t letter : LetterText::ToUtf16(word))
                if (letter > 0x7F) letters.insert(letter);
    return letters;
}

// Pixels of the rendered text that are more than half opaque.
int Ink(const std::string& text) {
    SDL_Surface* surface = engine::FontLibrary::Shared().Render(engine::kDefaultFontFamily, true, kPixelSize, text);
    if (!surface) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return -1;
    int ink = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) ink += row[x * 4 + 3] > 128;
    }
    SDL_FreeSurface(rgba);
    return ink;
}

TEST(AccentedLetters, TheGameFontDrawsEveryAccentedLetterOfTheItalianWords) {
    const std::set<char16_t> letters = AccentedLettersOfTheItalianThemes();
    ASSERT_FALSE(letters.empty()) << "the Italian themes hold accented words such as CITTÀ";
    const std::map<char16_t, char16_t> bare{{u'À', u'A'}, {u'È', u'E'}, {u'É', u'E'}, {u'Ì', u'I'}, {u'Ò', u'O'}, {u'Ù', u'U'}};

    const std::string file = engine::FontLibrary::Shared().ResolvedFile(engine::kDefaultFontFamily, true);
    ASSERT_FALSE(file.empty());
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont(file.c_str(), kPixelSize);
    ASSERT_NE(font, nullptr) << file << ": " << TTF_GetError();
    for (char16_t letter : letters) {
        const std::string text = LetterText::ToUtf8(std::u16string(1, letter));
        SCOPED_TRACE(text);
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << file << " has no glyph";
        auto base = bare.find(letter);
        ASSERT_NE(base, bare.end()) << "a letter the font check does not know; add its bare letter";
        // The accent adds ink above the bare letter.
        EXPECT_GT(Ink(text), Ink(LetterText::ToUtf8(std::u16string(1, base->second))));
    }
    TTF_CloseFont(font);
}

}  // namespace
}  // namespace content_levels
