// An idle window sleeps until an event and draws nothing unless asked: the
// events that change what the window shows (a resize, an uncovered or restored
// window, a lost renderer) must get a frame at once, measured at the new size;
// the others leave it asleep.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/app/WindowEvents.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"

namespace {

using engine::WindowEventNeeds;

// The default window id of 0 is enough where only the kind of event is classified. Tests that push
// the event to a live window pass that window's id.
SDL_Event WindowEvent(SDL_WindowEventID id, std::uint32_t windowId = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    e.window.windowID = windowId;
    return e;
}

// For events that carry no window, such as a quit or a renderer reset.
SDL_Event OfType(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

struct NeedsCase {
    const char* name;
    SDL_Event event;
    WindowEventNeeds needs;
};

// Calls NeedsOf directly, with no window involved. An event falls into one of four groups: measure
// and redraw, redraw only, both plus dropping the textures, or nothing. Needs are compared as a
// whole, so an extra flag fails as much as a missing one; a move that asked for a redraw, for
// example, would be caught.
TEST(WindowEventNeeds, OnlyWhatChangesThePictureAsksForAFrame) {
    const WindowEventNeeds none{};
    const WindowEventNeeds redraw{.redraw = true};
    const WindowEventNeeds remeasure{.measure = true, .redraw = true};
    const std::vector<NeedsCase> cases = {
        {"resized", WindowEvent(SDL_WINDOWEVENT_RESIZED), remeasure},
        {"size changed", WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), remeasure},
        {"maximized", WindowEvent(SDL_WINDOWEVENT_MAXIMIZED), remeasure},
        {"moved to another display", WindowEvent(SDL_WINDOWEVENT_DISPLAY_CHANGED), remeasure},
        {"exposed", WindowEvent(SDL_WINDOWEVENT_EXPOSED), redraw},
        {"shown", WindowEvent(SDL_WINDOWEVENT_SHOWN), redraw},
        {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), redraw},
        {"back in the foreground", OfType(SDL_APP_DIDENTERFOREGROUND), redraw},
        {"render targets reset", OfType(SDL_RENDER_TARGETS_RESET), redraw},
        {"render device reset", OfType(SDL_RENDER_DEVICE_RESET), {.measure = true, .redraw = true, .dropTextures = true}},
        {"moved", WindowEvent(SDL_WINDOWEVENT_MOVED), none},
        {"minimized", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), none},
        {"focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), none},
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), none},
        {"going to the background", OfType(SDL_APP_WILLENTERBACKGROUND), none},
        {"quit", OfType(SDL_QUIT), none},
    };
    for (const NeedsCase& c : cases) EXPECT_EQ(engine::NeedsOf(c.event), c.needs) << c.name;
}

// A real window under the dummy video driver, let to fall idle.
class IdleWindow : public ::testing::Test {
protected:
    // Turns off vsync so that turns need not wait for a display. GTEST_SKIP returns from SetUp at
    // once, so SettleDown never touches a null window, and the test body is not run.
    void SetUp() override {
        engine::WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        window = engine::Window::Create(options);
        if (!window) GTEST_SKIP() << "no window under this video driver";
        SettleDown();
    }
    // Also runs after a skipped SetUp, when resetting the null pointer does nothing. The window
    // goes first, then the display measurements and the headless setting, which are shared by the
    // whole process and would otherwise reach later tests.
    void TearDown() override {
        window.reset();
        engine::Display::Reset();
        engine::Application::Instance().SetHeadless(true);
    }
    // Turns until a turn steps no frame (nothing moves, nothing pending).
    void SettleDown() {
        // Stops at the first turn that steps no frame, or after 120 turns. The assertion then
        // takes one more turn, which must be idle too. A failure there returns only from this
        // helper, so a test body that called it carries on, already marked as failed.
        for (int i = 0; i < 120 && window->Turn(false); ++i) {}
        ASSERT_FALSE(window->Turn(false)) << "the window never fell idle";
    }
    // Finds the SDL window behind the engine's one by its id, so a test can resize it through SDL
    // itself.
    SDL_Window* Sdl() const { return SDL_GetWindowFromID(window->windowId()); }

    std::unique_ptr<engine::Window> window;
};

TEST_F(IdleWindow, EventsThatChangeThePictureWakeItWithAFrame) {
    const std::vector<std::pair<const char*, SDL_Event>> waking = {
        {"exposed", WindowEvent(SDL_WINDOWEVENT_EXPOSED, window->windowId())},
        {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED, window->windowId())},
        {"size changed", WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, window->windowId())},
        {"render targets reset", OfType(SDL_RENDER_TARGETS_RESET)},
    };
    // The event is copied out of the const list because SDL_PushEvent takes a pointer to a
    // non-const event.
    for (auto [name, event] : waking) {
        SCOPED_TRACE(name);
        // Read while the window is idle, so the difference after the turn counts only the frame
        // caused by this event.
        const long drawn = window->framesDrawn();
        // SDL_PushEvent returns 1 when the event was queued; 0 means a filter dropped it, and the
        // turn below would then have nothing to wake it.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        // A turn that may sleep: the event wakes it and a frame is drawn.
        EXPECT_TRUE(window->Turn(true));
        EXPECT_EQ(window->framesDrawn(), drawn + 1);
        // Back to idle before the next event, so that no frame still pending from this one is
        // taken for a response to it.
        SettleDown();
    }
}

TEST_F(IdleWindow, OtherEventsLeaveItAsleep) {
    const std::vector<std::pair<const char*, SDL_Event>> quiet = {
        {"moved", WindowEvent(SDL_WINDOWEVENT_MOVED, window->windowId())},
        {"minimized", WindowEvent(SDL_WINDOWEVENT_MINIMIZED, window->windowId())},
    };
    for (auto [name, event] : quiet) {
        SCOPED_TRACE(name);
        const long drawn = window->framesDrawn();
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        // Uses a turn that does not sleep, because no frame is expected and the test should not
        // wait for a wake-up.
        EXPECT_FALSE(window->Turn(false));
        EXPECT_EQ(window->framesDrawn(), drawn);
    }
}

TEST_F(IdleWindow, AResizeIsMeasuredAndDrawnInTheTurnThatSeesIt) {
    struct Size {
        int width, height;
    };
    // Width and height both change at each step, and the last one goes from landscape to portrait,
    // so a value kept from the previous size shows up in the checks.
    for (const Size size : {Size{900, 700}, Size{800, 600}, Size{540, 960}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const long drawn = window->framesDrawn();
        SDL_SetWindowSize(Sdl(), size.width, size.height);
        EXPECT_TRUE(window->Turn(true));
        // SDL may queue more than one size event for a single call, yet the turn must answer them
        // with exactly one frame.
        EXPECT_EQ(window->framesDrawn(), drawn + 1);
        // The display and the renderer keep their own sizes, and both must already hold the new
        // one when this turn returns.
        EXPECT_EQ(engine::Display::width(), size.width);
        EXPECT_EQ(engine::Display::height(), size.height);
        EXPECT_EQ(window->renderer().width(), size.width);
        EXPECT_EQ(window->renderer().height(), size.height);
        SettleDown();
    }
}

}  // namespace
