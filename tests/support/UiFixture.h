#pragma once
// A headless screen with one canvas (1080 x 1920 reference), rebuilt per test.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset(1080, 1920); }
    void TearDown() override;

    // A fresh screen of this size with the canvas scene loaded.
    void Reset(int width, int height);

    GameObject& Root() { return canvas->gameObject(); }

    // A child of `parent` with point anchors at the centre, a position and a size.
    static GameObject& Child(GameObject& parent, const std::string& name, Vec2 position, Vec2 size);

    static void Frame() { Application::Instance().Step(Application::kFixedStep); }

    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

inline void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace engine::testing
