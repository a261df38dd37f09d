#pragma once
// The SDL2 renderer: draws batches with SDL_RenderGeometry and keeps the
// textures it made (shapes, SVG sprites, text runs, bitmaps) in a cache,
// least recently used first out.
//
// What does not change between frames is kept in a layer: when batches of a
// frame are the same as the frame before's (same textures, clips, vertices),
// twice running, they are drawn once into a screen-sized texture (over the
// clear colour) and later frames start from a copy of it, drawing only the
// other batches (LayerPlan.h says which may go in and why the pixels stay the
// same). During a drag the background, panels, tiles and word list stay in
// the layer; the bar, the live word and what lies over the bar are drawn.
// The layer is opaque and copied without blending. When batches leave or
// join the layer (the bar reaches under another letter, a banner appears),
// only the boxes where the layer changes are drawn again, when they are small.
#include <SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/LayerPlan.h"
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
    // Whether the unchanging first batches are kept in a layer (on by default
    // where the renderer can draw into textures).
    void SetLayerCaching(bool enabled);
    // Batches of the last frame that came from the layer.
    int layeredBatches() const { return layeredBatches_; }
    // Times the layer was drawn anew.
    long layerBuilds() const { return layerBuilds_; }
    // Times the layer was mended where it changed.
    long layerRepairs() const { return layerRepairs_; }
    // The most of the screen a mend may draw again; beyond it the layer is
    // drawn whole (as cheap, and the layer's pixels are one picture again).
    static constexpr float kMostMendedShare = 0.25f;

    // Bytes of textures kept between frames.
    static constexpr std::size_t kCacheBudget = 96u << 20;
    // Every so many frames, textures unused for as long are dropped.
    static constexpr std::uint64_t kIdleSweepFrames = 300;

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
    // A large texture drawn scaled (a background made for another screen
    // size) is scaled once into a texture of the size it is drawn at, and
    // copied unscaled: the software renderer otherwise scales it every
    // frame, and a copy can be clipped exactly (a mended layer). Same pixels:
    // that renderer scales a blended copy through such a surface itself.
    struct Prescaled {
        TextureKey key;
        SDL_Texture* source = nullptr;
        SDL_Rect src{};
        int w = 0, h = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    static constexpr int kPrescaleArea = 256 * 256;
    static constexpr std::size_t kMostPrescaled = 4;
    void PrescaleLargeCopies(const DrawList& list);
    SDL_Texture* FindPrescaled(const TextureKey& key, SDL_Texture* source, const SDL_Rect& src, int w, int h);
    // Scales `src` of the texture once into a w x h texture of its own, kept for the copies to come.
    void Prescale(const TextureKey& key, SDL_Texture* texture, const SDL_Rect& src, int w, int h);
    void DropPrescaled(std::size_t index);
    // Whether the batch is upright, evenly coloured quads; their first indices in `quads_`.
    bool FindAlignedQuads(const DrawList& list, const DrawBatch& batch);
    bool DrawAlignedQuads(const DrawList& list, const DrawBatch& batch, SDL_Texture* texture);
    // Whether the batch's pixels inside a clip rectangle are the same as
    // drawing it unclipped: fills and unscaled copies are; triangles and
    // scaled copies sample by the rectangles they are given.
    bool ClipExact(const DrawList& list, std::size_t batch);
    // Every batch, or with `set` only those in it (inSet) or only the others;
    // with `limit`, only within it (batches outside it are passed over).
    void DrawBatches(const DrawList& list, const layers::BatchSet* set, bool inSet, const SDL_Rect* limit = nullptr);
    static void SetModulation(SDL_Texture* texture, Color color);
    static bool IsSolidInterior(int radius, const SDL_Rect& src);
    // Copies the layer when it still holds for the list (or draws it anew);
    // the number of batches it covered, 0 when none.
    std::size_t DrawFromLayer(const DrawList& list, Color clear);
    bool BuildLayer(const DrawList& list, layers::BatchSet set, Color clear);
    // Draws again, where the layer differs, a layer of `set`; false (the
    // layer untouched) when that would be much of the screen.
    bool MendLayer(const DrawList& list, layers::BatchSet& set);
    void DropLayer();

    SDL_Renderer* renderer_;
    std::string name_;
    std::unordered_map<TextureKey, Entry, TextureKeyHash> cache_;
    std::size_t cacheBytes_ = 0;
    std::uint64_t frame_ = 0;
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> quads_;
    bool prescale_ = false;  // the software renderer
    std::vector<Prescaled> prescaled_;
    // Stretched copies seen in the frame before: only a copy drawn at the
    // same size two frames running is scaled once (not each step of a zoom).
    std::vector<Prescaled> stretchedBefore_, stretchedNow_;
    int offsetX_ = 0, offsetY_ = 0;

    bool layerCaching_ = true;
    SDL_Texture* layer_ = nullptr;
    int layerWidth_ = 0, layerHeight_ = 0;
    DrawList layerFrame_;       // the frame the layer was drawn from
    layers::BatchSet layerSet_;  // its batches that the layer holds
    layers::BatchSet frameSet_;  // the batches of this frame that the layer holds
    Color layerClear_{};
    DrawList previous_;                // the frame before, to find what stayed
    layers::BatchSet previousStable_;  // what it kept from the one before it
    // Boxes of what changed in each of the last frames (a second's worth).
    std::array<layers::Changes, 60> recentChanges_{};
    int steadyFrames_ = 0;  // frames running whose unchanged batches were the same
    static constexpr int kFramesBeforeGrowing = 30;
    int layeredBatches_ = 0;
    long layerBuilds_ = 0;
    long layerRepairs_ = 0;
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
