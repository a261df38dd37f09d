// The one place where a scene's components get the shared level record.
#include "play/PlayContextBuilder.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLookup.h"
#include "engine/core/SceneManager.h"
#include "grid/GridUtility.h"
#include "grid/LineDrawer.h"
#include "play/ScenePlayContext.h"
#include "play/modes/PlayMode.h"
#include "play/modes/PlayModeForScene.h"
#include "progress/GameplayData.h"

namespace {

ScenePlayContext* HolderIn(const engine::Scene& scene) {
    return engine::FindInScene<ScenePlayContext>(scene);
}

}  // namespace

// The lambda keeps the mode and the template for as long as the registration lasts. Each run makes
// a new context, so grid and bar references are not carried from one build of the scene to the
// next, while the mode object is shared between them.
void RegisterPlayScene(const std::string& name, std::shared_ptr<const PlayMode> mode, PlaySceneTemplate build) {
    engine::SceneManager::Instance().Register(name, [mode = std::move(mode), build = std::move(build)](engine::Scene& scene) {
        auto context = MakePlayContext(mode);
        // First among the roots, so everything the template makes can find it.
        scene.CreateObject(ScenePlayContext::kObjectName).AddComponent<ScenePlayContext>().context = context;
        // The template gets the very object the holder keeps, so a grid or bar it fills in later
        // is seen by everyone who shares the context.
        build(scene, context);
    });
}

// The context refers to the shared level record and does not copy it, so a change made through one
// context shows in all others.
std::shared_ptr<PlayContext> MakePlayContext(std::shared_ptr<const PlayMode> mode) {
    return std::make_shared<PlayContext>(PlayContext{GameplayData::Shared(), std::move(mode), {}, {}});
}

// Without a holder a new context is made on every call and not stored in the scene; two callers
// then hold different objects over the same level record, each with the grid and bar found at the
// time of its call.
std::shared_ptr<PlayContext> PlayContextOf(const engine::Scene& scene) {
    if (ScenePlayContext* holder = HolderIn(scene); holder && holder->context) return holder->context;
    auto context = MakePlayContext(PlayModeForScene(scene.name()));
    context->grid = engine::FindInScene<GridUtility>(scene);
    context->bar = engine::FindInScene<LineDrawer>(scene);
    return context;
}

std::shared_ptr<PlayContext> PlayContextOf(const engine::GameObject& anyObjectOfTheScene) {
    return PlayContextOf(anyObjectOfTheScene.GetScene());
}

std::shared_ptr<PlayContext> PlayContextOfActiveScene() {
    if (const engine::Scene* active = engine::SceneManager::Instance().ActiveScene()) return PlayContextOf(*active);
    return MakePlayContext(PlayModeForScene({}));
}

// The result is written back into the caller's pointer, so the scene is searched once. The
// returned reference is valid only while something still owns that context.
const PlayContext& ContextFor(std::shared_ptr<const PlayContext>& handed, const engine::GameObject& owner) {
    if (!handed) handed = PlayContextOf(owner);
    return *handed;
}

// A grid found by the search is not stored in the context, so the search repeats on each call
// while the context's reference is empty.
GridUtility* GridOf(const PlayContext& context, const engine::GameObject& owner) {
    if (GridUtility* grid = context.grid.Get()) return grid;
    return engine::FindInScene<GridUtility>(owner);
}

LineDrawer* BarOf(const PlayContext& context, const engine::GameObject& owner) {
    if (LineDrawer* bar = context.bar.Get()) return bar;
    return engine::FindInScene<LineDrawer>(owner);
}
