/*
 * Builds a one-canvas scene for each test and afterwards resets the application, input, event
 * system and display, which are shared by the whole process and would otherwise carry state into
 * the next test.
 */
#include "support/UiFixture.h"

#include "engine/app/EngineSystems.h"
#include "support/HeadlessScreen.h"

namespace engine::testing {

void UiFixture::TearDown() {
    Application::Instance().ResetForTests();
    Input::Reset();
    EventSystem::current().Reset();
    Display::Reset();
}

void UiFixture::Reset(int width, int height) {
    testsupport::ResetHeadlessScreen(width, height);
    // The builder sets canvas and scaler, so both are usable only after the scene has loaded.
    SceneManager::Instance().Register("UiTest", [this](Scene& scene) {
        GameObject& root = scene.CreateObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        scaler = &root.AddComponent<CanvasScaler>();
    });
    SceneManager::Instance().LoadSceneNow("UiTest");
}

GameObject& UiFixture::Child(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& o = parent.AddChild(name);
    o.transform().SetAnchoredPosition(position);
    o.transform().SetSizeDelta(size);
    return o;
}

}  // namespace engine::testing
