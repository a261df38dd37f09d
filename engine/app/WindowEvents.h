#pragma once
// What an SDL event asks of the window loop. An idle loop sleeps until the
// next event and steps no frame unless something asks for one; the events
// below must get a frame at once, or the window would show a stale picture
// (the old layout stretched, or nothing after the window was uncovered) until
// the player next touches it.
union SDL_Event;

namespace engine {

struct WindowEventNeeds {
    bool measure = false;        // the drawable's size or density may have changed: read them again
    bool redraw = false;         // what is on screen is stale or gone: draw a frame now
    bool dropTextures = false;   // the renderer lost its textures: make them again
    bool operator==(const WindowEventNeeds&) const = default;
};

// For window and renderer events; other events (input, quit, focus) need none of these.
WindowEventNeeds NeedsOf(const SDL_Event& event);

}  // namespace engine
