/*
 * Sets up a canvas scene on a fixed-size screen and resets the process-wide engine state around
 * each test. The order matters: clean first, then size the screen and install the systems, then
 * load the scene that fills in canvas.
 */
#include "support/WidgetFixture.h"

#include "engine/app/EngineSystems.h"

namespace widgets_test {

void WidgetTest::SetUp() {
    // Also cleans before the test, so leftovers from a different fixture cannot reach it.
    Clean();
    engine::Display::SetSize(1080, 1920);
    engine::InstallEngineSystems();
    Scenes().Register("Widgets", [this](engine::Scene& scene) {
        engine::GameObject& root = scene.CreateObject("Canvas");
        canvas = &root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasScaler>();
    });
    Scenes().LoadSceneNow("Widgets");
}

void WidgetTest::Clean() {
    engine::Application::Instance().ResetForTests();
    engine::Input::Reset();
    engine::EventSystem::current().Reset();
    engine::Display::Reset();
    engine::Camera::main().Reset();
}

engine::GameObject& WidgetTest::Child(const std::string& name, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& o = Root().AddChild(name);
    o.transform().SetAnchoredPosition(position);
    o.transform().SetSizeDelta(size);
    return o;
}

}  // namespace widgets_test
