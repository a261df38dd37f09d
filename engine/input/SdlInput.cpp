/*
 * Translates SDL mouse, finger, key and text events into Input's queue, where they wait for its
 * next frame. The id of the active finger is kept between calls, so the press, motion and lift
 * passed on belong to the same finger. The result tells the caller whether the event was passed
 * on.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {
namespace {
// -1 stands for no finger being followed.
SDL_FingerID& ActiveFinger() {
    static SDL_FingerID finger = -1;
    return finger;
}
}  // namespace

bool FeedSdlInput(const SDL_Event& e, float sx, float sy, int pixelWidth, int pixelHeight) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            // Mouse coordinates come in window points: (100, 50) at a scale of 2 becomes pixel
            // (200, 100).
            Input::InjectTouch(e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                               {e.button.x * sx, e.button.y * sy});
            return true;
        case SDL_MOUSEMOTION:
            // Motion without the left button held is mere hovering and is dropped.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return false;
            Input::InjectTouch(TouchPhase::Moved, {e.motion.x * sx, e.motion.y * sy});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            SDL_FingerID& active = ActiveFinger();
            // SDL gives finger positions as fractions of the window, so 0.5 on a width of 1080 is
            // pixel 540.
            const Vec2 p{e.tfinger.x * pixelWidth, e.tfinger.y * pixelHeight};
            if (e.type == SDL_FINGERDOWN) {
                // A second finger is refused here, and its later motion and lift fail the id
                // comparison below.
                if (active != -1) return false;
                active = e.tfinger.fingerId;
                Input::InjectTouch(TouchPhase::Began, p);
            } else if (e.tfinger.fingerId == active) {
                // Frees the slot so that the next finger down can start a touch.
                if (e.type == SDL_FINGERUP) active = -1;
                Input::InjectTouch(e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, p);
            } else {
                return false;
            }
            return true;
        }
        case SDL_KEYDOWN:
            // Held keys repeat only for Backspace, so holding it goes on deleting.
            if (e.key.repeat && e.key.keysym.sym != SDLK_BACKSPACE) return false;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: Input::InjectBack(); return true;
                case SDLK_BACKSPACE: Input::InjectKey(Key::Backspace); return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: Input::InjectKey(Key::Return); return true;
                case SDLK_DELETE: Input::InjectKey(Key::Delete); return true;
                case SDLK_TAB: Input::InjectKey(Key::Tab); return true;
                default: return false;
            }
        case SDL_TEXTINPUT: Input::InjectText(e.text.text); return true;
        default: return false;
    }
}

}  // namespace engine
