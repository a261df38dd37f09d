/*
 * Resets the application, input, pointer events, display and camera, sets the screen size only
 * after the display is cleared, and installs the engine systems last, on the fresh state.
 */
#include "support/HeadlessScreen.h"

#include "engine/app/Application.h"
#include "engine/app/EngineSystems.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"

namespace testsupport {

void ResetHeadlessScreen(int width, int height) {
    engine::Application::Instance().ResetForTests();
    engine::Input::Reset();
    engine::EventSystem::current().Reset();
    engine::Display::Reset();
    engine::Display::SetSize(width, height);
    engine::Camera::main().Reset();
    engine::InstallEngineSystems();
}

}  // namespace testsupport
