/*
 * Draws a DrawList through SDL, keeping three things between frames: textures by key, a layer
 * holding batches that stay the same, and, on software renderers, ready-scaled copies of large
 * pictures. Render drives each frame: it prepares the scaled copies, lets DrawFromLayer reuse,
 * mend or rebuild the layer, draws the remaining batches over it and then evicts. The screen and
 * the layer are both painted by DrawBatches, so their pixels agree. Resolve and FindPrescaled
 * stamp what they hand out with frame_, which Evict uses to find idle textures. OffscreenRenderer
 * runs the same path over a surface it owns.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/LayerPlan.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/SvgLibrary.h"

namespace engine {
namespace {
// Rounds to nearest, halves upwards: 0.5 becomes 127.5 and then 128. Values outside 0 to 1 are
// clamped first.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Reads back the current render target. SDL does not promise the back buffer's contents after a
// present, so the frame has to be read before Present.
bool SaveRendererPng(SDL_Renderer* renderer, int w, int h, const std::string& path) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("Screenshot: cannot write " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) name_ = info.name;
    // The scaled copies are drawn through a render target, hence the second flag. `info` starts
    // zeroed, so a null renderer or a failed query leaves this off.
    prescale_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() { DestroyRenderer(); }

// Textures go before the renderer that made them. Clearing the pointer makes a second call
// harmless: OffscreenRenderer's destructor calls this, and the base destructor then calls it
// again.
void SdlRenderer::DestroyRenderer() {
    ClearCache();
    DropLayer();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

// Scaled copies and the stretches seen last frame refer to cached textures by pointer, so they are
// dropped before those textures are destroyed. Copies are taken from the back, which moves no
// other element.
void SdlRenderer::ClearCache() {
    while (!prescaled_.empty()) DropPrescaled(prescaled_.size() - 1);
    stretchedBefore_.clear();
    for (auto& [key, entry] : cache_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    cache_.clear();
    cacheBytes_ = 0;
    DropLayer();
}

void SdlRenderer::SetLayerCaching(bool enabled) {
    layerCaching_ = enabled;
    if (!enabled) DropLayer();
}

// Forgets the frame history along with the texture. The next frame is then compared with an empty
// list, so a new layer has to wait until batches have proved unchanged again.
void SdlRenderer::DropLayer() {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    layerWidth_ = layerHeight_ = 0;
    layerSet_.clear();
    previousStable_.clear();
    recentChanges_.fill({});
    layerFrame_.Clear();
    previous_.Clear();
}

// Asked of SDL at each call, not stored, so a resized output shows up in DrawFromLayer as a layer
// of the wrong size.
int SdlRenderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Makes a surface for the key, uploads it and frees the surface whether or not the upload worked.
// The texture belongs to the caller; Resolve stores it in cache_. Null means nothing to draw or a
// failure.
SDL_Texture* SdlRenderer::Create(const TextureKey& key) {
    SDL_Surface* surface = nullptr;
    switch (key.kind) {
        case TextureKind::None: return nullptr;
        // Two corners and two straight texels between them: radius 10 gives a 22 x 22 square whose
        // columns 10 and 11 are the straight middle that IsSolidInterior looks for.
        case TextureKind::RoundedCorners: surface = RasterRoundedRect(2 * key.a + 2, 2 * key.a + 2, float(key.a)); break;
        case TextureKind::RoundedRect: surface = RasterRoundedRect(key.a, key.b, float(key.c)); break;
        case TextureKind::TurnedRoundedRect: {
            const TurnedShape& t = key.turned;
            // The key holds lengths in eighths and the angle in hundredths: a width8 of 100 is
            // 12.5 pixels, a degrees100 of 4500 is 45 degrees.
            surface = RasterTurnedRoundedRect(key.a, key.b, t.width8 / 8.0f, t.height8 / 8.0f, t.radius8 / 8.0f,
                                              t.degrees100 / 100.0f, t.centreX8 / 8.0f, t.centreY8 / 8.0f);
            break;
        }
        case TextureKind::Circle: surface = RasterEllipse(key.a, key.b); break;
        case TextureKind::Star: surface = RasterStar(key.a, key.b); break;
        case TextureKind::Svg: surface = Svg::Raster(key.name, key.a, key.b); break;
        case TextureKind::Text: surface = FontLibrary::Shared().Render(key.name, key.flag, key.a, key.text); break;
        case TextureKind::Emoji: surface = FontLibrary::Shared().RenderEmoji(key.text); break;
        case TextureKind::Bitmap:
            if (key.bitmap) {
                const Texture2D& t = *key.bitmap;
                // Wraps the bitmap's own pixels without copying them. SDL does not free such
                // pixels with the surface, and the texture made below has its own copy.
                surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(t.pixels().data()), t.width(),
                                                             t.height(), 32, t.width() * 4, SDL_PIXELFORMAT_ARGB8888);
            }
            break;
    }
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Warning(std::string("Renderer: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++stats_.textureUploads;
    return texture;
}

// Returns a texture the cache owns. Evict runs at the end of Render, so the pointer stays good for
// the rest of the frame but must not be kept beyond it without a check.
SDL_Texture* SdlRenderer::Resolve(const TextureKey& key) {
    if (key.kind == TextureKind::None) return nullptr;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        Entry entry;
        entry.texture = Create(key);
        if (entry.texture) {
            int w = 0, h = 0;
            SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
            // Four bytes a texel: 256 x 128 counts as 131072 bytes. A failed entry counts as 0.
            entry.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u;
        }
        cacheBytes_ += entry.bytes;
        // A failed texture is remembered too, so it is not retried every frame.
        it = cache_.emplace(key, entry).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void SdlRenderer::Evict() {
    // Backwards, because dropping an entry moves those behind it down by one.
    for (std::size_t k = prescaled_.size(); k-- > 0;)
        if (frame_ - prescaled_[k].lastUsed >= kIdleSweepFrames) DropPrescaled(k);
    // The sweep runs once every kIdleSweepFrames frames. With N for that number, a texture last
    // drawn on a sweep frame goes N frames later, and one drawn just after a sweep goes after 2N -
    // 1.
    if (frame_ % kIdleSweepFrames == 0) {
        // Textures of sizes passed through in an animation are not seen again.
        // Those under the layer are in use though not drawn each frame.
        for (std::size_t b = 0; b < layerSet_.size() && b < layerFrame_.batches().size(); ++b) {
            if (!layerSet_[b]) continue;
            auto held = cache_.find(layerFrame_.batches()[b].texture);
            if (held != cache_.end()) held->second.lastUsed = frame_;
        }
        for (auto it = cache_.begin(); it != cache_.end();) {
            if (frame_ - it->second.lastUsed < kIdleSweepFrames) {
                ++it;
                continue;
            }
            cacheBytes_ -= it->second.bytes;
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        }
    }
    if (cacheBytes_ <= kCacheBudget) return;
    // Over budget, the least recently used textures go first, and those used in this frame are
    // kept even if the total stays too high. The pointers refer to keys inside cache_, so each is
    // looked up before its own entry is erased. A texture under the layer may go too: the layer
    // has its own pixels, and Resolve makes the texture again when needed.
    std::vector<std::pair<std::uint64_t, const TextureKey*>> order;
    for (const auto& [key, entry] : cache_)
        if (entry.lastUsed != frame_) order.emplace_back(entry.lastUsed, &key);
    std::sort(order.begin(), order.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& [used, key] : order) {
        // Goes on down to three quarters of the budget, so that the next few new textures do not
        // start another round at once.
        if (cacheBytes_ <= kCacheBudget * 3 / 4) break;
        auto it = cache_.find(*key);
        cacheBytes_ -= it->second.bytes;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        cache_.erase(it);
    }
}

// Copies the layer onto the frame and returns how many batches it supplied, with frameSet_ naming
// them. On 0 Render clears and draws the whole list itself.
std::size_t SdlRenderer::DrawFromLayer(const DrawList& list, Color clear) {
    // Where batches changed over the last frames, and the batches unchanged
    // since the frame before: what a layer could hold.
    // A new picture (a scene, a first frame) says nothing of where things move next.
    layers::BatchSet stable = layers::StableBatches(list, previous_);
    // With 100 batches, 49 unchanged ones (98 < 100) clear the history and 50 keep it. Otherwise
    // this frame's changes take one slot of the ring, replacing the oldest.
    if (layers::Count(stable) * 2 < list.batches().size()) recentChanges_.fill({});
    else recentChanges_[frame_ % recentChanges_.size()] = layers::ChangesSince(list, previous_);
    layers::Changes recent;
    for (const layers::Changes& changes : recentChanges_) recent = layers::Merge(recent, changes);
    // Worked out again with the recent changes, which leaves out batches that something moving
    // nearby would soon push out of the layer.
    stable = layers::StableBatches(list, previous_, recent);
    // Counts repeats of the same non-empty set: its first appearance gives 0 and the next frame 1,
    // so `>= 1` below means two frames running.
    steadyFrames_ = layers::Count(stable) > 0 && stable == previousStable_ ? steadyFrames_ + 1 : 0;
    // Replaced only now, since the comparisons above need the frame before.
    previous_ = list;
    previousStable_ = stable;

    const bool layerFits = layer_ && layerWidth_ == width() && layerHeight_ == height() && layerClear_ == clear;
    std::optional<layers::BatchSet> held;
    if (layerFits) held = layers::LayerHolds(list, layerFrame_, layerSet_);
    // The same batches unchanged twice running and no layer that holds, or
    // many more of them than the layer holds (a change settled, a drag ended),
    // or a few more for half a second (not a batch that comes and goes): the
    // layer is drawn anew.
    const std::size_t inLayer = layers::Count(layerSet_), unchanged = layers::Count(stable);
    // With 80 batches in the layer the margin is max(8, 10) = 10: 90 unchanged ones grow it as
    // soon as the set repeats, while 81 to 89 wait for kFramesBeforeGrowing. With 40 in the layer
    // the margin is 8.
    const bool grows = held && steadyFrames_ >= 1 && unchanged > inLayer &&
                       (unchanged >= inLayer + std::max<std::size_t>(8, inLayer / 8) || steadyFrames_ >= kFramesBeforeGrowing);
    // A layer that no longer holds, or should grow, is first mended where it
    // changes: a bar reaching under one more letter costs that letter's box.
    if ((!held || grows) && layerFits && layers::Count(stable) > 0 && MendLayer(list, stable)) {
        // MendLayer copies the set on success and leaves it as it was on failure, so it can be
        // moved from here or still be handed to BuildLayer below.
        held = std::move(stable);
    } else if ((steadyFrames_ >= 1 && !held) || grows) {
        if (!BuildLayer(list, stable, clear)) return 0;
        held = std::move(stable);
    } else if (!held) {
        return 0;
    }
    frameSet_ = std::move(*held);
    // The layer covers the whole target, clear colour included, and is copied without blending, so
    // no clear is needed first.
    SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    return layers::Count(frameSet_);
}

// Paints the given batches over the clear colour into the layer, making the texture anew only when
// the size changed. A failure turns layerCaching_ off, so later frames do not try again until
// SetLayerCaching enables it.
bool SdlRenderer::BuildLayer(const DrawList& list, layers::BatchSet set, Color clear) {
    const int w = width(), h = height();
    if (!layer_ || layerWidth_ != w || layerHeight_ != h) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        layerWidth_ = layer_ ? w : 0;
        layerHeight_ = layer_ ? h : 0;
        if (!layer_) {
            Log::Warning(std::string("Renderer: no layer texture, drawing every batch: ") + SDL_GetError());
            layerCaching_ = false;
            return false;
        }
        // The copy to the frame must reproduce the layer's pixels one for one: blending would
        // apply their alpha a second time.
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, layer_) != 0) {
        Log::Warning(std::string("Renderer: cannot draw into the layer, drawing every batch: ") + SDL_GetError());
        DropLayer();
        layerCaching_ = false;
        return false;
    }
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
    SDL_RenderClear(renderer_);
    DrawBatches(list, &set, true);
    SDL_SetRenderTarget(renderer_, nullptr);
    // Frame, set and clear colour are recorded together once the layer is painted; LayerHolds,
    // Damage and the mending rely on them describing the pixels it holds.
    layerFrame_ = list;
    layerSet_ = std::move(set);
    layerClear_ = clear;
    ++layerBuilds_;
    return true;
}

// Repaints only the boxes where the wanted layer differs from the present one. On false neither
// the layer nor `set` has been changed, so the caller can build the layer anew instead.
bool SdlRenderer::MendLayer(const DrawList& list, layers::BatchSet& set) {
    std::vector<PixelRect> damage = layers::Damage(list, set, layerFrame_, layerSet_);
    // A batch that a clip would draw differently is drawn again whole: the
    // box grows to hold it, and may then reach others.
    for (bool grew = true; grew;) {
        grew = false;
        for (PixelRect& box : damage)
            for (std::size_t b = 0; b < list.batches().size() && b < set.size(); ++b) {
                if (!set[b]) continue;
                const std::optional<PixelRect> bounds = layers::Bounds(list, b);
                // Batches clear of the box are not redrawn, and those wholly inside it are drawn
                // in full anyway; only one cut by the box's edge matters.
                if (!bounds || !layers::Overlap(*bounds, box) || bounds->Intersect(box) == *bounds) continue;
                if (ClipExact(list, b)) continue;
                // A box spanning x 0 to 100 that cuts a stretched picture spanning 90 to 150 grows
                // to 0 to 150. It may now cut another batch, so the loop runs until no box grows.
                box = *layers::Union(box, bounds);
                grew = true;
            }
        if (grew) {
            std::vector<PixelRect> merged;
            for (const PixelRect& box : damage) layers::AddBox(merged, box);
            damage = std::move(merged);
        }
    }
    const PixelRect screen{0, 0, float(layerWidth_), float(layerHeight_)};
    float area = 0;
    std::vector<SDL_Rect> rects;
    for (const PixelRect& box : damage) {
        const PixelRect on = box.Intersect(screen);
        if (on.width <= 0 || on.height <= 0) continue;
        // Rounded outwards so that partly covered pixels are repainted too: x 10.4 with width 5.2
        // ends at 15.6 and gives pixels 10 to 16, a width of 6.
        const int x0 = static_cast<int>(std::floor(on.x)), y0 = static_cast<int>(std::floor(on.y));
        const int x1 = static_cast<int>(std::ceil(on.x + on.width)), y1 = static_cast<int>(std::ceil(on.y + on.height));
        rects.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
        area += float(x1 - x0) * float(y1 - y0);
    }
    // Decided before the target is touched. With no damage the area is 0, and only the records
    // below are brought up to date.
    if (area > kMostMendedShare * screen.width * screen.height) return false;
    if (!rects.empty()) {
        if (SDL_SetRenderTarget(renderer_, layer_) != 0) return false;
        for (const SDL_Rect& rect : rects) {
            // The clear colour under the batches, as a whole drawing starts.
            SDL_RenderSetClipRect(renderer_, nullptr);
            // Without blending, the clear colour replaces the old pixels even when it is
            // translucent. Blending is switched back on before DrawBatches, whose plain fills
            // depend on it.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, Byte(layerClear_.r), Byte(layerClear_.g), Byte(layerClear_.b),
                                   Byte(layerClear_.a));
            SDL_RenderFillRect(renderer_, &rect);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            DrawBatches(list, &set, true, &rect);
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    // Needed even when nothing was repainted: the set's indices count places in this list, not in
    // the one the layer was made from.
    layerFrame_ = list;
    layerSet_ = set;
    ++layerRepairs_;
    return true;
}

void SdlRenderer::Render(const DrawList& list, Color clear) {
    // Advanced before anything is resolved, because the stamps made in this frame and the ages in
    // Evict are measured against it.
    ++frame_;
    stats_.textureUploads = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    PrescaleLargeCopies(list);
    // A shaken frame is drawn whole: the layer is made for the unshifted picture.
    const bool shaken = offsetX_ != 0 || offsetY_ != 0;
    // A shaken frame skips DrawFromLayer altogether, so the layer and the previous frame it
    // compares with wait unchanged for the next steady one.
    const std::size_t fromLayer = layerCaching_ && !shaken ? DrawFromLayer(list, clear) : 0;
    layeredBatches_ = static_cast<int>(fromLayer);
    if (fromLayer == 0) {
        SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
        SDL_RenderClear(renderer_);
    }
    if (shaken) {
        // Clip rectangles are relative to the viewport, so masks move with the picture.
        const SDL_Rect shifted{offsetX_, offsetY_, width(), height()};
        SDL_RenderSetViewport(renderer_, &shifted);
    }
    DrawBatches(list, fromLayer > 0 ? &frameSet_ : nullptr, false);
    // Read-backs (screenshots) see the whole target again.
    if (shaken) SDL_RenderSetViewport(renderer_, nullptr);
    // Counts the whole list, including batches that came from the layer; layeredBatches_ tells how
    // many those were.
    stats_.batches = static_cast<int>(list.batches().size());
    stats_.triangles = static_cast<int>(list.indices().size() / 3);
    Evict();
    stats_.cachedTextures = static_cast<int>(cache_.size());
    stats_.cachedTextureBytes = cacheBytes_;
}

// Draws batches in list order: all of them when `set` is null, otherwise those whose membership
// equals `inSet`. Render passes false for what the layer lacks, and the layer code passes true.
// With `limit`, drawing is confined to that rectangle.
void SdlRenderer::DrawBatches(const DrawList& list, const layers::BatchSet* set, bool inSet, const SDL_Rect* limit) {
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    bool clipped = false;
    for (std::size_t b = 0; b < list.batches().size(); ++b) {
        // A batch past the end of the set counts as outside it.
        if (set && ((b < set->size() && (*set)[b]) != inSet)) continue;
        const DrawBatch& batch = list.batches()[b];
        if (limit) {
            SDL_Rect r = *limit;
            if (batch.clip) {
                // Rounded exactly as in the branch without a limit, so a mended piece meets the
                // same clip edges as a full drawing.
                const SDL_Rect own{static_cast<int>(std::floor(batch.clip->x)), static_cast<int>(std::floor(batch.clip->y)),
                                   static_cast<int>(std::ceil(batch.clip->width)), static_cast<int>(std::ceil(batch.clip->height))};
                if (!SDL_IntersectRect(&own, limit, &r)) continue;
            }
            const std::optional<PixelRect> box = layers::Bounds(list, b);
            const PixelRect within{float(r.x), float(r.y), float(r.w), float(r.h)};
            if (!box || !layers::Overlap(*box, within)) continue;
            SDL_RenderSetClipRect(renderer_, &r);
            clipped = true;
        } else if (batch.clip) {
            const SDL_Rect r{static_cast<int>(std::floor(batch.clip->x)), static_cast<int>(std::floor(batch.clip->y)),
                             static_cast<int>(std::ceil(batch.clip->width)), static_cast<int>(std::ceil(batch.clip->height))};
            SDL_RenderSetClipRect(renderer_, &r);
            clipped = true;
        } else if (clipped) {
            // SDL keeps a clip rectangle until it is changed, so one left by an earlier batch
            // would cut this unclipped one.
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipped = false;
        }
        SDL_Texture* texture = Resolve(batch.texture);
        // A null texture is right for plain colour batches; for the others it means the texture
        // could not be made, and the batch is skipped rather than drawn as flat colour.
        if (batch.texture.kind != TextureKind::None && !texture) continue;
        if (DrawAlignedQuads(list, batch, texture)) continue;
        // Only this batch's vertices are copied, since its indices count from its own first
        // vertex.
        scratch_.resize(static_cast<std::size_t>(batch.vertexCount));
        for (int i = 0; i < batch.vertexCount; ++i) {
            const Vertex& v = vertices[static_cast<std::size_t>(batch.firstVertex + i)];
            scratch_[static_cast<std::size_t>(i)] = SDL_Vertex{
                {v.position.x, v.position.y}, {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)}, {v.uv.x, v.uv.y}};
        }
        SDL_RenderGeometry(renderer_, texture, scratch_.data(), batch.vertexCount, indices.data() + batch.firstIndex,
                           batch.indexCount);
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

// Whether `src` lies inside the middle two columns or the middle two rows of
// a RoundedCorners texture of corner radius `radius` (size 2 radius + 2): the
// straight edges and the middle, opaque white (only the corners are curved).
bool SdlRenderer::IsSolidInterior(int radius, const SDL_Rect& src) {
    // With radius 10, a source from x 10 and 2 wide ends at 12 <= 12 and passes at any height. A
    // corner slice from 0 to 10 in both directions fails both tests.
    const bool middleColumns = src.x >= radius && src.x + src.w <= radius + 2;
    const bool middleRows = src.y >= radius && src.y + src.h <= radius + 2;
    return middleColumns || middleRows;
}

// Sets a texture's colour and alpha modulation, leaving them alone when
// unchanged: the software renderer re-prepares a texture's blits whenever they change.
void SdlRenderer::SetModulation(SDL_Texture* texture, Color color) {
    Uint8 r = 0, g = 0, b = 0, alpha = 0;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &alpha);
    const Uint8 wr = Byte(color.r), wg = Byte(color.g), wb = Byte(color.b), wa = Byte(color.a);
    if (r != wr || g != wg || b != wb) SDL_SetTextureColorMod(texture, wr, wg, wb);
    if (alpha != wa) SDL_SetTextureAlphaMod(texture, wa);
}

// Upright, evenly coloured quads go through RenderCopy / FillRect: far cheaper
// than triangles for the software renderer, and the same pixels.
bool SdlRenderer::FindAlignedQuads(const DrawList& list, const DrawBatch& batch) {
    if (batch.indexCount % 6 != 0) return false;
    const Vertex* v = list.vertices().data() + batch.firstVertex;
    const int* idx = list.indices().data() + batch.firstIndex;
    // quads_ is shared scratch space: the result lasts until the next call, and after a false
    // return it may be partly filled.
    quads_.clear();
    for (int q = 0; q < batch.indexCount; q += 6) {
        const int* i = idx + q;
        // Expects the index pattern 0 1 2, 0 2 3: the second triangle starts at the first corner
        // and shares the diagonal. The corners a, b, c, d then run clockwise from the top left.
        if (i[3] != i[0] || i[4] != i[2]) return false;
        const Vertex &a = v[i[0]], &b = v[i[1]], &c = v[i[2]], &d = v[i[5]];
        const bool upright = a.position.y == b.position.y && b.position.x == c.position.x &&
                             c.position.y == d.position.y && d.position.x == a.position.x &&
                             a.position.x < c.position.x && a.position.y < c.position.y;
        const bool uvUpright = a.uv.y == b.uv.y && b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x &&
                               a.uv.x <= c.uv.x && a.uv.y <= c.uv.y;
        // A quad is drawn with a single colour, so corners that differ must go through the
        // triangle path, which blends between them.
        if (!upright || !uvUpright || !(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
        quads_.push_back(q);
    }
    return true;
}

namespace {
// The pixels an upright quad covers, and the texels it copies (by the
// texture's size); DrawAlignedQuads and ClipExact read them alike.
struct QuadRects {
    SDL_Rect dst{}, src{};
};
QuadRects AlignedQuadRects(const Vertex& a, const Vertex& c, int tw, int th) {
    // Edges snapped to whole pixels one by one, so quads that share an
    // edge (the slices of a rounded shape) neither overlap nor leave a gap.
    const int x0 = static_cast<int>(std::lround(a.position.x)), y0 = static_cast<int>(std::lround(a.position.y));
    // Edges at 0, 10.5 and 21 snap to 0, 11 and 21, so two neighbours become 11 and 10 pixels wide
    // and meet exactly.
    const int x1 = static_cast<int>(std::lround(c.position.x)), y1 = static_cast<int>(std::lround(c.position.y));
    QuadRects r;
    r.dst = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    r.src = SDL_Rect{static_cast<int>(std::lround(a.uv.x * tw)), static_cast<int>(std::lround(a.uv.y * th)),
                     static_cast<int>(std::lround((c.uv.x - a.uv.x) * tw)),
                     static_cast<int>(std::lround((c.uv.y - a.uv.y) * th))};
    return r;
}

// Calls `visit` with the rectangles of each of the batch's aligned quads
// (`quads`, from FindAlignedQuads) that covers pixels, until it returns false.
template <class Visit>
bool EachAlignedQuad(const DrawList& list, const DrawBatch& batch, const std::vector<int>& quads, SDL_Texture* texture,
                     Visit&& visit) {
    int tw = 1, th = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const Vertex* v = list.vertices().data() + batch.firstVertex;
    const int* idx = list.indices().data() + batch.firstIndex;
    for (int q : quads) {
        const QuadRects r = AlignedQuadRects(v[idx[q]], v[idx[q + 2]], tw, th);
        // A quad from x 10.1 to 10.4 snaps to width 0 and covers nothing.
        if (r.dst.w <= 0 || r.dst.h <= 0 || r.src.w <= 0 || r.src.h <= 0) continue;
        if (!visit(r)) return false;
    }
    return true;
}
}  // namespace

// Whether drawing the batch through a clip gives the same pixels as drawing it whole. True for
// fills and for copies at their own size, false for triangles and stretched copies; MendLayer then
// widens its box. Overwrites quads_.
bool SdlRenderer::ClipExact(const DrawList& list, std::size_t b) {
    const DrawBatch& batch = list.batches()[b];
    SDL_Texture* texture = Resolve(batch.texture);
    if (batch.texture.kind != TextureKind::None && !texture) return true;  // draws nothing
    if (!FindAlignedQuads(list, batch)) return false;
    if (!texture) return true;
    return EachAlignedQuad(list, batch, quads_, texture, [&](const QuadRects& r) {
        if (batch.texture.kind == TextureKind::RoundedCorners && IsSolidInterior(batch.texture.a, r.src)) return true;
        // A ready-scaled copy is drawn at its own size, so a clip only cuts it.
        if (FindPrescaled(batch.texture, texture, r.src, r.dst.w, r.dst.h)) return true;
        return r.src.w == r.dst.w && r.src.h == r.dst.h;
    });
}

SDL_Texture* SdlRenderer::FindPrescaled(const TextureKey& key, SDL_Texture* source, const SDL_Rect& src, int w, int h) {
    if (!prescale_ || (src.w == w && src.h == h)) return nullptr;
    for (Prescaled& p : prescaled_)
        if (p.source == source && p.w == w && p.h == h && SDL_RectEquals(&p.src, &src) && p.key == key) {
            p.lastUsed = frame_;
            return p.texture;
        }
    return nullptr;
}

void SdlRenderer::DropPrescaled(std::size_t index) {
    if (prescaled_[index].texture) SDL_DestroyTexture(prescaled_[index].texture);
    cacheBytes_ -= static_cast<std::size_t>(prescaled_[index].w) * static_cast<std::size_t>(prescaled_[index].h) * 4u;
    prescaled_.erase(prescaled_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Stretches `src` once into a texture of the size it is drawn at. If that fails nothing is stored,
// and the picture goes on being drawn by a stretched copy. At kMostPrescaled copies the least
// recently used one makes room.
void SdlRenderer::Prescale(const TextureKey& key, SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
    if (prescaled_.size() >= kMostPrescaled) {
        std::size_t oldest = 0;
        for (std::size_t k = 1; k < prescaled_.size(); ++k)
            if (prescaled_[k].lastUsed < prescaled_[oldest].lastUsed) oldest = k;
        DropPrescaled(oldest);
    }
    SDL_Texture* scaled = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!scaled) return;
    if (SDL_SetRenderTarget(renderer_, scaled) != 0) {
        SDL_DestroyTexture(scaled);
        return;
    }
    // The texels as a scaled copy samples them, unblended and unmodulated;
    // the copy onto the screen then blends and modulates them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The source's modulation is saved, set to neutral and put back, so the copy holds plain
    // texels and can later be tinted with any colour.
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
    SDL_GetTextureColorMod(texture, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(texture, &ca);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect whole{0, 0, w, h};
    SDL_RenderCopy(renderer_, texture, &src, &whole);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, cr, cg, cb);
    SDL_SetTextureAlphaMod(texture, ca);
    // Goes back to the default target, whatever was set before, so this must not run while the
    // layer is being painted; Render calls it ahead of that.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
    prescaled_.push_back(Prescaled{key, texture, src, w, h, scaled, frame_});
    cacheBytes_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u;
}

// Finds large bitmaps and SVG pictures drawn at another size and makes a scaled copy for those
// stretched the same way in two frames running. A size passed through in one frame of an animation
// thus costs no copy.
void SdlRenderer::PrescaleLargeCopies(const DrawList& list) {
    if (!prescale_) return;
    stretchedNow_.clear();
    for (const DrawBatch& batch : list.batches()) {
        if (batch.texture.kind != TextureKind::Bitmap && batch.texture.kind != TextureKind::Svg) continue;
        SDL_Texture* texture = Resolve(batch.texture);
        if (!texture || !FindAlignedQuads(list, batch)) continue;
        EachAlignedQuad(list, batch, quads_, texture, [&](const QuadRects& r) {
            if ((r.src.w == r.dst.w && r.src.h == r.dst.h) || r.dst.w * r.dst.h < kPrescaleArea) return true;
            if (FindPrescaled(batch.texture, texture, r.src, r.dst.w, r.dst.h)) return true;
            // Only a record of this stretch for the next frame to compare with; its texture stays
            // null.
            const Prescaled seen{batch.texture, texture, r.src, r.dst.w, r.dst.h, nullptr, frame_};
            stretchedNow_.push_back(seen);
            const bool steady = std::ranges::any_of(stretchedBefore_, [&](const Prescaled& p) {
                return p.source == texture && p.w == seen.w && p.h == seen.h && SDL_RectEquals(&p.src, &seen.src) &&
                       p.key == seen.key;
            });
            if (steady) Prescale(batch.texture, texture, r.src, r.dst.w, r.dst.h);
            return true;
        });
    }
    // This frame's stretches become the ones to compare with, and the old list's storage is reused
    // next time.
    std::swap(stretchedBefore_, stretchedNow_);
}

// False means nothing was drawn, since all quads are checked before the first is painted, so the
// caller can safely draw triangles instead. True means handled, even if every quad snapped to
// nothing.
bool SdlRenderer::DrawAlignedQuads(const DrawList& list, const DrawBatch& batch, SDL_Texture* texture) {
    if (!FindAlignedQuads(list, batch)) return false;
    const Vertex* v = list.vertices().data() + batch.firstVertex;
    const int* idx = list.indices().data() + batch.firstIndex;
    int tw = 1, th = 1;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    for (int q : quads_) {
        const int* i = idx + q;
        const Vertex& a = v[i[0]];
        const QuadRects r = AlignedQuadRects(a, v[i[2]], tw, th);
        const SDL_Rect &dst = r.dst, &src = r.src;
        if (dst.w <= 0 || dst.h <= 0) continue;
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, Byte(a.color.r), Byte(a.color.g), Byte(a.color.b), Byte(a.color.a));
            SDL_RenderFillRect(renderer_, &dst);
            continue;
        }
        if (src.w <= 0 || src.h <= 0) continue;
        if (batch.texture.kind == TextureKind::RoundedCorners && IsSolidInterior(batch.texture.a, src)) {
            // The slice samples only fully covered texels of the rounded
            // square: a blended fill gives its pixels without a scaled blit
            // (which the software renderer makes through a scratch surface).
            SDL_SetRenderDrawColor(renderer_, Byte(a.color.r), Byte(a.color.g), Byte(a.color.b), Byte(a.color.a));
            SDL_RenderFillRect(renderer_, &dst);
            continue;
        }
        // The copy already has the destination size, so it goes out whole; its colour is set on
        // the copy, not on the source.
        if (SDL_Texture* scaled = FindPrescaled(batch.texture, texture, src, dst.w, dst.h)) {
            SetModulation(scaled, a.color);
            SDL_RenderCopy(renderer_, scaled, nullptr, &dst);
            continue;
        }
        SetModulation(texture, a.color);
        SDL_RenderCopy(renderer_, texture, &src, &dst);
    }
    return true;
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer_); }

bool SdlRenderer::SavePng(const std::string& path) { return SaveRendererPng(renderer_, width(), height(), path); }

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
    // A width or height below 1 becomes 1, so the surface has at least one pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Renderer: cannot make an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    // The software renderer draws into the surface without owning it, so it is freed here on
    // failure and otherwise by the destructor.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Renderer: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(surface, renderer));
}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : SdlRenderer(renderer), surface_(surface) {}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer draws into the surface: it goes first.
    DestroyRenderer();
    SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::SavePng(const std::string& path) {
    // The frame is drawn into surface_ itself, so it is saved from there without reading back
    // through the renderer.
    const bool ok = IMG_SavePNG(surface_, path.c_str()) == 0;
    if (!ok) Log::Error("Screenshot: cannot write " + path + ": " + IMG_GetError());
    return ok;
}

}  // namespace engine
