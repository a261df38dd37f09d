/*
 * Builds the interface's draw list and sends it to a presenting renderer or to an offscreen one
 * for screenshots. Both paths share BuildDrawList and the clear colour, held in one state object.
 * RenderFrame relies on layout having run earlier in the frame, while Screenshot runs it itself.
 */
#include "engine/ui/UiSystem.h"

#include <SDL_image.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SvgLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {
namespace {
// The presenting renderer is borrowed; the offscreen one is owned and kept between screenshots.
struct UiState {
    Renderer* presenting = nullptr;
    bool drawRequested = false;
    Color clear{0.96f, 0.95f, 0.99f, 1};
    std::unique_ptr<OffscreenRenderer> offscreen;
    DrawList frame;
};
UiState& State() {
    static UiState state;
    return state;
}
}  // namespace

void UpdateLayout() {
    // Refresh comes first because the layout groups work from the canvas's rectangle.
    for (Canvas* canvas : Canvas::RootCanvases()) {
        canvas->Refresh();
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->transform());
    }
}

void BuildDrawList(DrawList& list) {
    list.Clear();
    const Affine2D toScreen = ScreenFromWorld();
    ForEachGraphic([&](Graphic& g, const UiVisit& visit) {
        if (visit.alpha <= 0) return;
        // The right-hand matrix applies first: local to world, then world to pixels.
        GraphicContext ctx{list, toScreen * g.transform().WorldMatrix(), visit.alpha, visit.clip, visit.shrink};
        g.Populate(ctx);
    });
}

void RenderFrame() {
    UiState& s = State();
    if (!s.presenting || !s.drawRequested) return;
    // Cleared before drawing, so a request made while drawing counts for the next frame. Without a
    // presenting renderer the request stays pending.
    s.drawRequested = false;
    BuildDrawList(s.frame);
    s.presenting->Render(s.frame, s.clear);
    s.presenting->Present();
}

void SetPresentingRenderer(Renderer* renderer) { State().presenting = renderer; }
Renderer* PresentingRenderer() { return State().presenting; }
void RequestDraw() { State().drawRequested = true; }
Color ClearColor() { return State().clear; }
void SetClearColor(Color c) { State().clear = c; }

bool Screenshot(const std::string& path) {
    UiState& s = State();
    const int w = Display::width(), h = Display::height();
    if (!s.offscreen || s.offscreen->width() != w || s.offscreen->height() != h) {
        // Frees the old renderer before creating one of the new size; if creation fails, the next
        // call tries again.
        s.offscreen.reset();
        s.offscreen = OffscreenRenderer::Create(w, h);
        if (!s.offscreen) return false;
    }
    UpdateLayout();
    // A separate list leaves the window's frame list untouched.
    DrawList list;
    BuildDrawList(list);
    s.offscreen->Render(list, s.clear);
    return s.offscreen->SavePng(path);
}

PixelRect ScreenRect(const GameObject& object) { return ScreenRectOf(object.transform()); }

Vec2 ScreenCenter(const GameObject& object) {
    const PixelRect r = ScreenRect(object);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

void Shutdown() {
    UiState& s = State();
    // The offscreen renderer goes before the sprites, fonts and image library are shut down. The
    // presenting renderer is only forgotten, as its owner destroys it.
    s.offscreen.reset();
    s.frame.Clear();
    s.presenting = nullptr;
    Svg::Clear();
    FontLibrary::Shutdown();
    IMG_Quit();
}

}  // namespace engine::ui
