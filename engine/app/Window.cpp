#include "engine/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/WindowEvents.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Display.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/ScreenShake.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Owns the window's SDL resources. Create may give up halfway, so the destructor has to cope with
// a missing window or renderer.
struct Window::Impl {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    float dpiOption = 0;
    bool vsync = false;
    // One refresh of the display, 60 Hz unless the display reports another rate. It paces frames
    // without vsync and is the time step of the first frame after a sleep.
    double frameSeconds = 1.0 / 60.0;
    double fixedStep = 0;
    // Starts true so that the first Turn draws even if no event has arrived.
    bool redraw = true;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    // A desktop cannot vibrate: haptic requests shake the picture instead.
    ScreenShake shake;
    Subscription shakeRequests;

    // The order matters. The shake callback holds a pointer to this object, so it is disconnected
    // first; the UI lets go of the renderer before it is destroyed; the renderer goes before its
    // window, and the SDL subsystems go last.
    ~Impl() {
        shakeRequests.Reset();
        ui::SetPresentingRenderer(nullptr);
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    void UpdateDisplay() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer->sdl(), &w, &h);
        // Density follows the output height, so the window keeps the reference phone's physical
        // height: against 440 dpi at 1920 pixels, an output 960 pixels high gets 220 dpi.
        const float dpi = dpiOption > 0 ? dpiOption : Display::kDefaultDpi * static_cast<float>(h) / Display::kDefaultHeight;
        Display::SetSize(w, h, dpi);
    }

    // Window points to renderer pixels (they differ on high-density screens).
    void Scale(float& sx, float& sy) const {
        int ww = 1, wh = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer->sdl(), &pw, &ph);
        // A window 540 points wide with 1080 output pixels gives 2. The lower bound of 1 avoids
        // dividing by zero.
        sx = static_cast<float>(pw) / static_cast<float>(std::max(1, ww));
        sy = static_cast<float>(ph) / static_cast<float>(std::max(1, wh));
    }

    void Handle(const SDL_Event& e) {
        // The needs are met before the switch because most of its cases return early. Measuring
        // here also means the frame that follows is laid out for the new size.
        const WindowEventNeeds needs = NeedsOf(e);
        if (needs.dropTextures) renderer->ClearCache();
        if (needs.measure) UpdateDisplay();
        if (needs.redraw) redraw = true;
        Application& app = Application::Instance();
        switch (e.type) {
            case SDL_QUIT: app.RequestQuit(); return;
            case SDL_APP_WILLENTERBACKGROUND: app.SetPaused(true); return;
            case SDL_APP_DIDENTERFOREGROUND: app.SetPaused(false); return;
            // Already dealt with through the needs above; returning keeps these events out of the
            // input feed.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: return;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: app.SetFocused(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: app.SetFocused(false); break;
                    default: break;
                }
                return;
            default: {
                float sx = 1, sy = 1;
                Scale(sx, sy);
                // Only an event that the input code reports as used asks for a frame, so unrelated
                // events leave an idle screen asleep.
                if (FeedSdlInput(e, sx, sy, Display::width(), Display::height())) redraw = true;
            }
        }
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() {
    // Reset by hand because members are destroyed only after this body: the renderer must be
    // detached and gone before the UI shuts down.
    impl_.reset();
    ui::Shutdown();
}

namespace {

// The software renderer draws into the window's surface; left to itself SDL
// backs that surface with an OpenGL texture, loading the whole GL stack
// (some 60 MB with llvmpipe) only to copy pixels. A plain surface shows the
// same picture. A value set from outside still wins.
void KeepSoftwareFramebufferPlain() { SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT); }

// Mesa's llvmpipe (OpenGL without a graphics card) hands the commands it
// collects to rasteriser threads, one per core, and goes on collecting
// meanwhile. A frame that switches textures often (a popup, a scene being
// built) grows its command store by tens of MB, and with the threads several
// such stores were alive at once: about 40 MB more at the peak after ten
// levels. Rasterising on the drawing thread keeps one; at 540 x 960 a drag
// keeps its 63-64 frames a second at less CPU and the first frame its time
// (bench/README.md). Read only by llvmpipe, when its screen is made; a value
// set from outside wins.
void RasteriseLlvmpipeOnTheDrawingThread() { setenv("LP_NUM_THREADS", "0", 0); }

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    RasteriseLlvmpipeOnTheDrawingThread();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come once, as fingers
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window: no video: ") + SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->dpiOption = options.dpi;
    if (std::isfinite(options.fixedStep) && options.fixedStep > 0) impl->fixedStep = options.fixedStep;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                   (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, options.width), std::max(1, options.height), flags);
    if (!impl->window) {
        Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen && SDL_strcasecmp(chosen, "software") == 0) KeepSoftwareFramebufferPlain();
    SDL_Renderer* r = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!r) {
        Log::Info(std::string("Window: no hardware renderer (") + SDL_GetError() + "); using software");
        KeepSoftwareFramebufferPlain();
        r = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
        return nullptr;
    }
    impl->renderer = std::make_unique<SdlRenderer>(r);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    // The software renderer reports the vsync it was asked for, but its plain
    // window surface presents at once: the loop paces such frames itself.
    const bool software = SDL_strcasecmp(info.name, "software") == 0;
    impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(impl->window);
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        impl->frameSeconds = 1.0 / mode.refresh_rate;
    Log::Info(std::string("Window: renderer ") + info.name + (impl->vsync ? " with vsync" : " without vsync"));
    impl->UpdateDisplay();
    Impl* raw = impl.get();
    impl->shakeRequests = Subscription(Haptics::shakeRequested, [raw](float seconds, float strength) {
        raw->shake.Start(seconds, strength);
        raw->redraw = true;
    });
    Application::Instance().SetHeadless(false);
    InstallEngineSystems();
    ui::SetPresentingRenderer(impl->renderer.get());
    SDL_StartTextInput();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Renderer& Window::renderer() { return *impl_->renderer; }

std::uint32_t Window::windowId() const { return SDL_GetWindowID(impl_->window); }

bool Window::Turn(bool mayWait) {
    Impl& w = *impl_;
    Application& app = Application::Instance();
    const bool busy = w.redraw || w.shake.Active() || app.IsBusy() || Input::HasPendingInput();
    SDL_Event e;
    if (!busy && mayWait) {
        if (SDL_WaitEventTimeout(&e, kIdleWaitMs)) w.Handle(e);
    }
    while (SDL_PollEvent(&e)) w.Handle(e);
    const bool wanted = w.redraw || w.shake.Active() || app.IsBusy() || Input::HasPendingInput();
    if (!wanted) return false;  // nothing moves: no frame, no drawing
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - w.last).count();
    // After a sleep the first frame counts as one frame, not the whole pause.
    const double measured = busy ? std::clamp(elapsed, 0.0, 0.1) : w.frameSeconds;
    const double dt = w.fixedStep > 0 ? w.fixedStep : measured;
    w.last = now;
    DrawFrame(now, dt);
    return true;
}

void Window::StepDrawn(float seconds) {
    Impl& w = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) w.Handle(e);
    const auto now = std::chrono::steady_clock::now();
    w.last = now;
    DrawFrame(now, seconds);
}

void Window::DrawFrame(std::chrono::steady_clock::time_point started, double seconds) {
    Impl& w = *impl_;
    w.redraw = false;
    const Vec2 offset = w.shake.Advance(static_cast<float>(seconds));
    w.renderer->SetFrameOffset(static_cast<int>(offset.x), static_cast<int>(offset.y));
    ui::RequestDraw();
    Application::Instance().Step(static_cast<float>(seconds));
    if (drawn_ == 0) firstPresented_ = std::chrono::system_clock::now();
    ++stepped_;
    ++drawn_;
    if (!w.vsync) {
        // No vsync (software renderer, Xvfb): pace to the display's refresh ourselves.
        const auto spent = std::chrono::steady_clock::now() - started;
        const auto frame = std::chrono::duration<double>(w.frameSeconds);
        if (spent < frame) std::this_thread::sleep_for(frame - spent);
    }
}

// The quit flag is read between turns, so a frame that requests it still finishes. A FrameFailure
// passes through to the caller, where RunGuarded can catch it.
void Window::Run() {
    Application& app = Application::Instance();
    while (!app.QuitRequested()) Turn(true);
}

// There is no loop here: the caller steps the application itself. The same systems are installed
// as for a window, but no renderer is presented to.
std::unique_ptr<Headless> Headless::Create(int width, int height, float dpi) {
    Display::SetSize(width, height, dpi);
    Application::Instance().SetHeadless(true);
    InstallEngineSystems();
    ui::SetPresentingRenderer(nullptr);
    std::unique_ptr<Headless> headless(new Headless());
    headless->shakeRequests_ = Subscription(Haptics::shakeRequested, [](float seconds, float strength) {
        Log::Debug("Headless: shake of " + std::to_string(seconds) + " s at strength " + std::to_string(strength) +
                   " (no picture to shake)");
    });
    return headless;
}

Headless::~Headless() { ui::Shutdown(); }

}  // namespace engine
