/*
 * Fills the shared automation hooks with lambdas that inject touches, back and text into Input and
 * ask the UI for rectangles and screenshots. It has to run before commands that use these hooks;
 * preferences and dumps are not set here.
 */
#include "engine/automation/AutomationBridge.h"

#include "engine/automation/AutomationHooks.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InstallAutomationBridge() {
    AutomationHooks& hooks = AutomationHooks::Shared();
    hooks.touch = [](TouchPhaseCommand phase, Vec2 at) {
        switch (phase) {
            case TouchPhaseCommand::Began: Input::InjectTouch(TouchPhase::Began, at); break;
            case TouchPhaseCommand::Moved: Input::InjectTouch(TouchPhase::Moved, at); break;
            case TouchPhaseCommand::Ended: Input::InjectTouch(TouchPhase::Ended, at); break;
        }
    };
    hooks.back = [] { Input::InjectBack(); };
    hooks.text = [](const std::string& text) { Input::InjectText(text); };
    hooks.screenRect = [](const GameObject& object) -> std::optional<Rect> {
        // An inactive object has no rectangle, so a command aimed at it fails instead of touching
        // an invisible spot.
        if (!object.activeInHierarchy()) return std::nullopt;
        const PixelRect r = ui::ScreenRect(object);
        return Rect{r.x, r.y, r.width, r.height};
    };
    hooks.screenshot = [](const std::string& path) { return ui::Screenshot(path); };
}

}  // namespace engine
