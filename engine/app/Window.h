#pragma once
// Where frames go: a real SDL window, or nothing at all (headless).
//
// Window: portrait (540 x 960 by default), resizable; the loop runs at the
// display's refresh with vsync and, when nothing moves (Application::IsBusy()
// false, no touch under way, no event), stops drawing and sleeps in
// SDL_WaitEventTimeout, so an idle screen costs almost no CPU. Events that
// change the picture (resize, expose, restore: WindowEvents.h) wake it with a
// frame at once, laid out for the new size in that same frame.
// A desktop window stands for a phone: unless told otherwise its density is
// chosen so that it measures like the 1080 x 1920, 440 dpi reference phone.
//
// Headless: no window and no drawing; the Display takes the given size
// (1080 x 1920 by default) and ui::Screenshot renders offscreen.
//
// Haptics::shakeRequested: the window shakes the presented picture by a few
// pixels for about the requested time (ScreenShake); headless only logs it.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace engine {

class Renderer;

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Letterloom";
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;
    float dpi = 0;  // 0: like the reference phone
    // Seconds each frame moves time on by; 0: the time that really passed.
    // A fixed step makes a run independent of how fast the machine turns the
    // loop (some drivers claim vsync yet present at once).
    float fixedStep = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool windowed() const = 0;
};

class Window final : public Backend {
public:
    // Null (and a log line) when no window can be made.
    static std::unique_ptr<Window> Create(const WindowOptions& options = {});
    ~Window() override;

    bool windowed() const override { return true; }
    Renderer& renderer();
    // The SDL window's id (events carry it).
    std::uint32_t windowId() const;

    // Runs frames until the application asks to quit.
    void Run();
    // Wall-clock time just after the first frame was presented (epoch when
    // none has been yet); before the loop's pacing sleep, so start-up
    // benchmarks see when the picture was handed to the display.
    std::chrono::system_clock::time_point firstPresented() const { return firstPresented_; }
    // One turn of the loop: events, then a frame if anything moves. `mayWait`
    // lets an idle loop sleep until an event (at most `idleWaitMs`).
    // Returns true when a frame was stepped.
    bool Turn(bool mayWait);
    // One frame of `seconds`, drawn and presented whether or not anything
    // moves: how the automation protocol drives a window (a fixed step, so a
    // session plays as it does headless, while every frame goes through the
    // real renderer to the display, paced like the loop's).
    void StepDrawn(float seconds);
    // Frames stepped and drawn so far.
    long framesStepped() const { return stepped_; }
    long framesDrawn() const { return drawn_; }

    static constexpr int kIdleWaitMs = 500;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    void DrawFrame(std::chrono::steady_clock::time_point started, double seconds);
    std::unique_ptr<Impl> impl_;
    long stepped_ = 0, drawn_ = 0;
    std::chrono::system_clock::time_point firstPresented_{};
};

class Headless final : public Backend {
public:
    static std::unique_ptr<Headless> Create(int width = 1080, int height = 1920, float dpi = 440);
    ~Headless() override;
    bool windowed() const override { return false; }

private:
    Headless() = default;
    Subscription shakeRequests_;
};

}  // namespace engine
