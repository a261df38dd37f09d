#pragma once
// Gives each test a clean engine: no scenes, no routines, frame clock at zero.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::Instance().ResetForTests(); }
    void TearDown() override { engine::Application::Instance().ResetForTests(); }

    engine::SceneManager& Scenes() { return engine::SceneManager::Instance(); }
    engine::Application& App() { return engine::Application::Instance(); }

    // Registers and loads a scene built by `build`.
    engine::Scene& LoadScene(const std::string& name, engine::SceneManager::Builder build) {
        Scenes().Register(name, std::move(build));
        Scenes().LoadSceneNow(name);
        return *Scenes().ActiveScene();
    }
    engine::Scene& EmptyScene() { return LoadScene("Empty", [](engine::Scene&) {}); }
    void Frames(int n) { App().StepFrames(n); }
};

}  // namespace testsupport
