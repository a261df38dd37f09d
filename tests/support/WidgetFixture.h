#pragma once
// A headless 1080 x 1920 screen with one canvas (1080 x 1920 reference, so a
// world unit is 192 canvas units), rebuilt for every test.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace widgets_test {

inline constexpr float kCanvasUnitsPerWorldUnit = 192;

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { Clean(); }

    // Back to no scene, no input, the default screen and camera.
    static void Clean();

    static engine::SceneManager& Scenes() { return engine::SceneManager::Instance(); }
    static engine::Application& App() { return engine::Application::Instance(); }
    static void Frames(int n) { engine::Application::Instance().StepFrames(n); }

    engine::GameObject& Root() { return canvas->gameObject(); }
    // A child of the canvas at a position (canvas units from its centre).
    engine::GameObject& Child(const std::string& name, engine::Vec2 position = {}, engine::Vec2 size = {100, 100});

    engine::Canvas* canvas = nullptr;
};

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace widgets_test
