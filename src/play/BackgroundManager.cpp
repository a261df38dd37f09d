/*
 * Picks a background from the number of completed levels and puts it on the RawImage of its own
 * game object. Start works out the index, then LoadTexture tries the picture cached on disk and,
 * failing that, draws the SVG and stores the result for the next launch. If there are no
 * backgrounds, no RawImage or no drawable picture, the scene keeps what it already shows.
 */
#include "play/BackgroundManager.h"

#include <SDL.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SvgLibrary.h"
#include "engine/storage/DataFolder.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "progress/GameData.h"

std::vector<std::string> BackgroundManager::ShippedBackgrounds() {
    return {"Backgrounds/Dawn", "Backgrounds/Meadow", "Backgrounds/Lagoon", "Backgrounds/Dusk"};
}

std::optional<std::size_t> BackgroundManager::BackgroundIndex(std::int32_t levelsCompleted, std::int32_t everyXLevels,
                                                              std::size_t count) {
    if (count == 0) return std::nullopt;
    // A step below 1 is raised to 1, which also rules out a division by zero.
    const std::int64_t step = std::max<std::int32_t>(everyXLevels, 1);
    // 64 bits: the lowest LevelsCompleted minus one does not wrap.
    const std::int64_t index = (std::int64_t{levelsCompleted} - 1) / step;
    // With a step of 5, levels 1 to 5 give index 0 and level 6 gives 1. Zero levels completed at a
    // step of 1 gives -1, raised to 0. With four backgrounds, level 21 gives 4, lowered to 3, so
    // the last background stays from then on.
    return static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(count) - 1));
}

std::filesystem::path BackgroundManager::CacheFile(const std::string& resourcePath, int width, int height) {
    const std::filesystem::path root = engine::DataFolder::Root();
    const auto documentHash = engine::Svg::DocumentHash(resourcePath);
    // An empty path means "do not cache": LoadTexture then neither reads nor writes a file and
    // simply draws the picture.
    if (root.empty() || !documentHash) return {};
    return engine::RasterCache::FileFor(root / "cache" / "backgrounds", resourcePath, width, height, *documentHash);
}

std::shared_ptr<engine::Texture2D> BackgroundManager::LoadTexture(const std::string& resourcePath, int width,
                                                                  int height) {
    // Drawing the SVG costs tens of milliseconds on the first frame; last launch's picture is a read.
    const std::filesystem::path cached = CacheFile(resourcePath, width, height);
    const auto documentHash = engine::Svg::DocumentHash(resourcePath);
    // CacheFile returns a path only when the document has a hash, so a non-empty path is also what
    // allows the hash to be dereferenced here and in the write below.
    if (!cached.empty())
        if (auto texture = engine::RasterCache::Read(cached, width, height, *documentHash)) return texture;
    auto texture = Rasterise(resourcePath, width, height);
    // A failed drawing is not stored, so the next launch tries it again.
    if (texture && !cached.empty()) engine::RasterCache::Write(cached, *texture, *documentHash);
    return texture;
}

std::shared_ptr<engine::Texture2D> BackgroundManager::Rasterise(const std::string& resourcePath, int width,
                                                                int height) {
    SDL_Surface* drawn = engine::Svg::Raster(resourcePath, width, height);
    if (!drawn) {
        engine::Log::Error("BackgroundManager: cannot draw the background \"" + resourcePath + "\"");
        return nullptr;
    }
    // Straight into the texture's own layout, row by row (no per-pixel colour conversion).
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed before the conversion is checked, so the drawn surface is released on the failure path
    // too.
    SDL_FreeSurface(drawn);
    if (!argb) {
        engine::Log::Error("BackgroundManager: cannot convert the background \"" + resourcePath + "\": " + SDL_GetError());
        return nullptr;
    }
    // SDL requires some surfaces to be locked before their pixels are read. The pitch is passed
    // along with the pixels because a row may take more bytes than its width times four.
    SDL_LockSurface(argb);
    auto texture = engine::Texture2D::FromArgbRows(argb->w, argb->h, argb->pixels, argb->pitch);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return texture;
}

void BackgroundManager::Start() {
    const std::int32_t levelsCompleted = GameData::Shared().Classic().LevelsCompleted();
    if (changeBackgroundEveryXLevels < 1)
        engine::Log::Warning("BackgroundManager: a background every " + std::to_string(changeBackgroundEveryXLevels) +
                             " levels is read as every level");
    // Recorded before the RawImage is looked up or the picture drawn, so Describe names the chosen
    // background even if one of those steps fails.
    currentIndex_ = BackgroundIndex(levelsCompleted, changeBackgroundEveryXLevels, backgrounds.size());
    if (!currentIndex_) {
        engine::Log::Warning("BackgroundManager: no backgrounds set; the scene keeps its own");
        return;
    }
    auto* surface = gameObject().GetComponent<engine::RawImage>();
    if (!surface) {
        engine::Log::Error("BackgroundManager: no RawImage on \"" + gameObject().Name() + "\" to show the background on");
        return;
    }
    if (auto texture = LoadTexture(backgrounds[*currentIndex_], kTextureWidth, kTextureHeight))
        surface->SetTexture(std::move(texture));
}

void BackgroundManager::Describe(nlohmann::json& out) const {
    // Writes no key when Start has not chosen an index, and checks the index against the list's
    // present size before using it.
    if (currentIndex_ && *currentIndex_ < backgrounds.size()) out["background"] = backgrounds[*currentIndex_];
}
