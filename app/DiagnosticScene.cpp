/*
 * Registers a scene holding one component that counts its own updates and reports the total as
 * JSON, giving automation a number that shows whether frames advance.
 */
#include "DiagnosticScene.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

class FrameCounter : public engine::Component {
public:
    // Reads 0 until the first Update has run.
    void Describe(nlohmann::json& out) const override { out["framesSeen"] = frames_; }

protected:
    void Update() override { ++frames_; }

private:
    int frames_ = 0;
};

}  // namespace

void RegisterDiagnosticScene() {
    engine::SceneManager::Instance().Register("Diagnostics", [](engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddChild("Counter").AddComponent<FrameCounter>();
    });
}
