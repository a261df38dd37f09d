/*
 * Keeps SVG text in one process-wide map by name and has SDL_image draw it at the size asked for.
 * Measuring, hashing and rasterising all go through Load, which looks in the map first and reads a
 * file only when the name is not there, so a registered document wins over a file of the same
 * name. Text stays until Register replaces it or Clear empties the map; a file edited on disk is
 * not read again before that.
 */
#include "engine/render/SvgLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/RasterCache.h"
#include "engine/storage/Resources.h"

namespace engine::Svg {
namespace {
struct Document {
    std::string text;
    std::optional<Vec2> size;
    // Set once measuring was tried, even if it failed, so an unreadable document is decoded and
    // warned about once.
    bool sizeKnown = false;
};
std::map<std::string, Document, std::less<>>& Documents() {
    static std::map<std::string, Document, std::less<>> documents;
    return documents;
}

// The pointer leads into the map: adding other names keeps it valid, Clear does not. Missing files
// are not remembered, so each call looks and warns again.
Document* Load(const std::string& name) {
    auto& docs = Documents();
    if (auto it = docs.find(name); it != docs.end()) return &it->second;
    const std::string file = ResolveFile(name);
    if (file.empty()) {
        Log::Warning("Svg: no sprite at '" + name + "'");
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return &(docs[name] = Document{text.str(), std::nullopt, false});
}

SDL_Surface* Decode(const Document& doc, int w, int h) {
    // The stream reads the document's bytes in place, so the text must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(doc.text.data(), static_cast<int>(doc.text.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}
}  // namespace

void Register(const std::string& name, std::string document) { Documents()[name] = Document{std::move(document), {}, false}; }

std::string ResolveFile(std::string_view resourcePath) {
    // Sprites are built-in resources: "Sprites/Star" -> <assets>/Sprites/Star.svg.
    auto file = Resources::ResolveFile(resourcePath, {".svg"});
    return file ? file->string() : std::string{};
}

std::optional<Vec2> NaturalSize(const std::string& name) {
    Document* doc = Load(name);
    if (!doc) return std::nullopt;
    if (!doc->sizeKnown) {
        doc->sizeKnown = true;
        // Zero for both sides asks for the document's own size.
        if (SDL_Surface* s = Decode(*doc, 0, 0)) {
            doc->size = Vec2{float(s->w), float(s->h)};
            SDL_FreeSurface(s);
        } else {
            Log::Warning("Svg: '" + name + "' cannot be read: " + IMG_GetError());
        }
    }
    return doc->size;
}

std::optional<std::uint64_t> DocumentHash(const std::string& name) {
    Document* doc = Load(name);
    if (!doc) return std::nullopt;
    return RasterCache::HashBytes(doc->text);
}

SDL_Surface* Raster(const std::string& name, int width, int height) {
    Document* doc = Load(name);
    if (!doc || width <= 0 || height <= 0) return nullptr;
    return Decode(*doc, width, height);
}

void Clear() { Documents().clear(); }

}  // namespace engine::Svg
