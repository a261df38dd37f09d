#pragma once
// The SDL2 renderer: draws batches with SDL_RenderGeometry and keeps the
// textures it made (shapes, SVG sprites, text runs, bitmaps) in a cache,
// least recently used first out.
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SdlRenderer : public Renderer {
public:
    // Takes ownership of `renderer` (destroyed with this object).
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int width() const override;
    int height() const override;
    void Render(const DrawList& list, Color clear) override;
    void Present() override;
    bool SavePng(const std::string& path) override;
    const char* Name() const override { return name_.c_str(); }

    SDL_Renderer* sdl() const { return renderer_; }
    // Draws the following frames shifted by whole pixels (the window's shake);
    // the uncovered strip shows the clear colour.
    void SetFrameOffset(int dx, int dy) { offsetX_ = dx, offsetY_ = dy; }
    Vec2 frameOffset() const { return {static_cast<float>(offsetX_), static_cast<float>(offsetY_)}; }
    // Drops every cached texture (after the window's renderer was reset).
    void ClearCache();

    // Bytes of textures kept between frames.
    static constexpr std::size_t kCacheBudget = 96u << 20;

protected:
    void DestroyRenderer();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    SDL_Texture* Resolve(const TextureKey& key);
    SDL_Texture* Create(const TextureKey& key);
    void Evict();
    bool DrawAlignedQuads(const DrawList& list, const DrawBatch& batch, SDL_Texture* texture);

    SDL_Renderer* renderer_;
    std::string name_;
    std::unordered_map<TextureKey, Entry, TextureKeyHash> cache_;
    std::size_t cacheBytes_ = 0;
    std::uint64_t frame_ = 0;
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> quads_;
    int offsetX_ = 0, offsetY_ = 0;
};

// A software renderer onto a surface of its own: works with any video driver,
// or none, so screenshots work headless.
class OffscreenRenderer final : public SdlRenderer {
public:
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height);
    ~OffscreenRenderer() override;
    bool SavePng(const std::string& path) override;

private:
    OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer);
    SDL_Surface* surface_;
};

}  // namespace engine
