/*
 * Turns a family, weight and pixel size into an open font face, and measures or renders runs of
 * text with it. Measure, Metrics and Render go through Impl::Font, which asks File for the path
 * and then opens or resizes the face kept for that file. A face is shared by all sizes, so a
 * returned TTF_Font pointer has the requested size only until the next Font call for the same
 * file. The caches have no lock, so calls must not overlap between threads. Shared builds the
 * library on first use, and Shutdown releases it before stopping SDL_ttf and fontconfig.
 */
#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/base/Log.h"

namespace engine {

GlyphSource ClassifyCodepoint(std::uint32_t cp) {
    if (cp >= 0xF000 && cp <= 0xF8FF) return GlyphSource::Icon;
    // Besides the ranges, a few symbols are listed singly because their neighbours are ordinary
    // text: 0x2B50 is an emoji, 0x2B51 is not.
    if ((cp >= 0x1F300 && cp <= 0x1FAFF) || (cp >= 0x1F000 && cp <= 0x1F2FF) || (cp >= 0x2600 && cp <= 0x27BF) ||
        (cp >= 0x1F900 && cp <= 0x1F9FF) || cp == 0x2B50 || cp == 0x2B55 || cp == 0x231A || cp == 0x231B ||
        cp == 0x23F0 || cp == 0x23F3)
        return GlyphSource::Emoji;
    return GlyphSource::Text;
}

bool IsEmojiModifier(std::uint32_t cp) {
    // The zero-width joiner, the variation selectors, the skin tones and the keycap mark.
    // ClassifyCodepoint calls the skin tones Emoji but the others Text, so splitting text by that
    // function alone would cut an emoji sequence apart.
    return cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E || (cp >= 0x1F3FB && cp <= 0x1F3FF) || cp == 0x20E3;
}

namespace {
constexpr int kEmojiOpenSize = 109;  // the bitmap strike of Noto Color Emoji
constexpr std::size_t kMeasureCacheLimit = 8192;

std::string Lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // bytes of UTF-8 names can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string FontconfigPattern(const std::string& family) {
    if (family == kEmojiFontFamily) return "Noto Color Emoji";
    return family;
}
}  // namespace

struct FontLibrary::Impl {
    bool ttfReady = false;
    bool fcReady = false;
    // An empty path is a remembered failure, so a missing family is looked up and logged once per
    // weight.
    std::map<std::pair<std::string, bool>, std::string> files;  // (family, bold) -> file
    // One face per file, set to the size asked for: a face per file and size
    // held some 300 kB of tables each, and text drawn at many sizes opened dozens.
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    std::map<std::string, Face> faces;  // file -> its face
    std::unordered_map<std::string, Vec2> measures;
    std::unordered_map<std::string, Vec2> emojiSizes;          // at the bitmap size

    Impl() {
        ttfReady = TTF_WasInit() || TTF_Init() == 0;
        if (!ttfReady) Log::Error(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
        fcReady = FcInit();
        if (!fcReady) Log::Error("Fonts: fontconfig could not start; text is measured roughly");
    }
    ~Impl() { Close(); }

    void Close() {
        for (auto& [file, face] : faces)
            if (face.font) TTF_CloseFont(face.font);
        faces.clear();
        measures.clear();
        emojiSizes.clear();
    }

    // fontconfig match for "Family[:bold]"; the empty string when it is some other family.
    std::string Match(const std::string& family, bool bold, bool acceptOther) {
        if (!fcReady) return {};
        const std::string name = FontconfigPattern(family) + (bold ? ":bold" : "");
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
        if (!pattern) return {};
        // fontconfig expects both substitutions, the configured rules and then the defaults,
        // before a match is asked for.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        std::string file;
        if (match) {
            // These strings belong to `match`, so the path is copied into `file` before the
            // pattern is destroyed.
            FcChar8* matchedFile = nullptr;
            FcChar8* matchedFamily = nullptr;
            const bool haveFile = FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch;
            const bool haveFamily = FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch;
            // FcFontMatch offers the closest font even when the family is not installed; comparing
            // the names is what tells a real hit from a substitute.
            const bool sameFamily =
                haveFamily && Lower(reinterpret_cast<const char*>(matchedFamily)) == Lower(FontconfigPattern(family));
            if (haveFile && (sameFamily || acceptOther)) file = reinterpret_cast<const char*>(matchedFile);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        return file;
    }

    const std::string& File(const std::string& family, bool bold) {
        const auto key = std::make_pair(family, bold);
        if (auto it = files.find(key); it != files.end()) return it->second;
        std::string file = Match(family, bold, false);
        // Icons and emoji get no substitute family: their path stays empty and Font returns null
        // for them.
        if (file.empty() && family != kEmojiFontFamily && family != kIconFontFamily) {
            file = Match("DejaVu Sans", bold, true);
            Log::Warning("Fonts: family '" + family + "' is not installed; using DejaVu Sans (" + file + ")");
        } else if (file.empty()) {
            Log::Warning("Fonts: family '" + family + "' is not installed; its glyphs are not drawn");
        }
        return files[key] = file;
    }

    TTF_Font* Font(const std::string& family, bool bold, int size) {
        if (!ttfReady || size <= 0) return nullptr;
        const std::string& file = File(family, bold);
        if (file.empty()) return nullptr;
        // Emoji are opened at their bitmap size whatever was asked for, and scaling is left to the
        // caller.
        const int openSize = family == kEmojiFontFamily ? kEmojiOpenSize : size;
        auto it = faces.find(file);
        if (it == faces.end()) {
            // A file that does not open is remembered too, so it is not retried every frame.
            TTF_Font* font = TTF_OpenFont(file.c_str(), openSize);
            if (!font) Log::Error("Fonts: cannot open " + file + ": " + TTF_GetError());
            it = faces.emplace(file, Face{font, openSize}).first;
        }
        Face& face = it->second;
        // Text drawn at 24 and then at 32 keeps the same face and only changes its size. After a
        // failed change `size` keeps the old value, so the next request for the new size tries
        // again.
        if (face.font && face.size != openSize) {
            if (TTF_SetFontSize(face.font, openSize) != 0) {
                Log::Warning("Fonts: cannot set " + file + " to size " + std::to_string(openSize) + ": " + TTF_GetError());
                return nullptr;
            }
            face.size = openSize;
        }
        // Bold comes from the bold face; the synthetic style is only for a family without one.
        return face.font;
    }
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {}
FontLibrary::~FontLibrary() = default;

namespace {
std::unique_ptr<FontLibrary>& Instance() {
    static std::unique_ptr<FontLibrary> instance;
    return instance;
}
}  // namespace

FontLibrary& FontLibrary::Shared() {
    auto& instance = Instance();
    if (!instance) {
        // std::make_unique cannot reach the private constructor. The exit handler is registered
        // once per process, and after Instance()'s static was constructed, so it runs before that
        // pointer is destroyed.
        instance.reset(new FontLibrary());
        // Processes that never shut the interface down still free fontconfig before exit.
        static const bool registered = std::atexit([] { FontLibrary::Shutdown(); }) == 0;
        (void)registered;
    }
    return *instance;
}

void FontLibrary::Shutdown() {
    auto& instance = Instance();
    // Makes a second call harmless, such as the exit handler running after an explicit shutdown.
    if (!instance) return;
    // The flags are copied out because the reset destroys the Impl that holds them. The reset
    // comes first since the faces must be closed while SDL_ttf is still running.
    const bool fc = instance->impl_->fcReady;
    const bool ttf = instance->impl_->ttfReady;
    instance.reset();
    if (ttf) TTF_Quit();
    if (fc) FcFini();
}

std::string FontLibrary::ResolvedFile(const std::string& family, bool bold) { return impl_->File(family, bold); }

FontMetrics FontLibrary::Metrics(const std::string& family, bool bold, int pixelSize) {
    // Emoji lines use fixed proportions of the requested size, not the face's own metrics: size 20
    // gives height 20, ascent 18 and line skip 24.
    if (family == kEmojiFontFamily) return {float(pixelSize), float(pixelSize) * 0.9f, float(pixelSize) * 1.2f};
    TTF_Font* font = impl_->Font(family, bold, pixelSize);
    // Without a font the line height is 1.25 times the size, the same as Measure's estimate, so
    // the two agree.
    if (!font) return {pixelSize * 1.25f, pixelSize * 1.0f, pixelSize * 1.25f};
    return {float(TTF_FontHeight(font)), float(TTF_FontAscent(font)), float(TTF_FontLineSkip(font))};
}

Vec2 FontLibrary::Measure(const std::string& family, bool bold, int pixelSize, std::string_view text) {
    // An empty run has no width but keeps its height, so an empty line still takes up space; a
    // negative size counts as zero.
    if (text.empty() || pixelSize <= 0) return {0, float(std::max(pixelSize, 0))};
    // The text goes last in the key, so a '|' inside it cannot be taken for a separator before
    // another field.
    std::string key = family;
    key += bold ? "|b|" : "|r|";
    key += std::to_string(pixelSize);
    key += '|';
    key += text;
    if (auto it = impl_->measures.find(key); it != impl_->measures.end()) return it->second;
    Vec2 size;
    if (family == kEmojiFontFamily) {
        Vec2 bitmap;
        const std::string emoji(text);
        if (auto it = impl_->emojiSizes.find(emoji); it != impl_->emojiSizes.end()) {
            bitmap = it->second;
        } else if (SDL_Surface* s = RenderEmoji(text)) {
            bitmap = {float(s->w), float(s->h)};
            SDL_FreeSurface(s);
            impl_->emojiSizes[emoji] = bitmap;
        }
        // Scales the bitmap to the requested height and keeps its proportions: 136 x 128 at size
        // 32 becomes 34 x 32. When nothing could be rendered the width is zero.
        size = bitmap.y > 0 ? Vec2{bitmap.x * pixelSize / bitmap.y, float(pixelSize)} : Vec2{0, float(pixelSize)};
    } else if (TTF_Font* font = impl_->Font(family, bold, pixelSize)) {
        int w = 0, h = 0;
        // SDL_ttf needs a terminated string, which a string_view does not promise.
        const std::string s(text);
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        size = {float(w), float(h)};
    } else {
        // No font at all: a rough guess keeps layout going.
        size = {0.55f * pixelSize * float(text.size()), 1.25f * pixelSize};
    }
    // The whole cache is dropped rather than its oldest entries. emojiSizes is kept, so emoji are
    // not rendered again just to be measured.
    if (impl_->measures.size() > kMeasureCacheLimit) impl_->measures.clear();
    impl_->measures.emplace(std::move(key), size);
    return size;
}

SDL_Surface* FontLibrary::Render(const std::string& family, bool bold, int pixelSize, std::string_view text) {
    if (family == kEmojiFontFamily) return RenderEmoji(text);
    TTF_Font* font = impl_->Font(family, bold, pixelSize);
    if (!font || text.empty()) return nullptr;
    const std::string s(text);
    // White lets the vertex colour, which multiplies the texture, decide the final colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) Log::Warning(std::string("Fonts: cannot render text: ") + TTF_GetError());
    return surface;
}

SDL_Surface* FontLibrary::RenderEmoji(std::string_view text) {
    TTF_Font* font = impl_->Font(kEmojiFontFamily, false, kEmojiOpenSize);
    if (!font || text.empty()) return nullptr;
    const std::string s(text);
    // Blended keeps the colour bitmaps; Solid would turn them grey.
    return TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace engine
