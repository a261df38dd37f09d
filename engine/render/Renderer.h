#pragma once
// Turns a DrawList into pixels. Implementations: SdlRenderer (a window's
// renderer, hardware when available), OffscreenRenderer (software, onto a
// surface: screenshots headless) and NullRenderer (headless runs: draws
// nothing; layout and hit testing do not depend on it).
#include <cstddef>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct RenderStats {
    int batches = 0;
    int triangles = 0;
    int textureUploads = 0;
    int cachedTextures = 0;
    std::size_t cachedTextureBytes = 0;  // their pixels, as uploaded
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Draws a whole frame over the clear colour (not shown until Present).
    virtual void Render(const DrawList& list, Color clear) = 0;
    virtual void Present() {}
    // Writes the last frame as a PNG; false when this renderer has no pixels.
    virtual bool SavePng(const std::string& /*path*/) { return false; }
    virtual const char* Name() const = 0;
    const RenderStats& stats() const { return stats_; }

protected:
    RenderStats stats_;
};

class NullRenderer final : public Renderer {
public:
    NullRenderer(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void Render(const DrawList& list, Color clear) override;
    const char* Name() const override { return "null"; }
    void Resize(int width, int height) { width_ = width, height_ = height; }

private:
    int width_, height_;
};

}  // namespace engine
