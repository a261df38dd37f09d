/*
 * Sorts SDL events by what they require of the window, keeping no state and touching neither
 * window nor renderer. Window::Impl::Handle carries out the answer before it looks at the event
 * itself.
 */
#include "engine/app/WindowEvents.h"

#include <SDL.h>

namespace engine {

WindowEventNeeds NeedsOf(const SDL_Event& e) {
    switch (e.type) {
        case SDL_APP_DIDENTERFOREGROUND: return {.redraw = true};
        // Render targets lost their pixels; a lost device took every texture with it.
        case SDL_RENDER_TARGETS_RESET: return {.redraw = true};
        case SDL_RENDER_DEVICE_RESET: return {.measure = true, .redraw = true, .dropTextures = true};
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // A resize can arrive as more than one of these events; measuring again only reads
                // the same size twice.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                // Another display can have another pixel density even when the window keeps its
                // size.
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: return {.measure = true, .redraw = true};
                // The size still holds here, so the picture is drawn again without measuring.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED: return {.redraw = true};
                default: return {};
            }
        default: return {};
    }
}

}  // namespace engine
