#pragma once
// Making and finding play contexts (see PlayContext.h).
//
// A scene registered with RegisterPlayScene carries its context on a root
// object "PlayContext" (ScenePlayContext), made before the template runs;
// the template hands it to what it adds. For a scene registered without one
// (a stand-in in a test), PlayContextOf makes a context of the shared level
// record, the mode the scene's name calls for (PlayModeForScene) and the
// grid and bar found in the scene.
#include <functional>
#include <memory>
#include <string>

#include "play/PlayContext.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// A game scene template: lays out and wires the scene, handing `context` to
// the components that ask for it and filling in its grid and bar as it makes
// them (the components read it once the scene wakes).
using PlaySceneTemplate = std::function<void(engine::Scene& scene, const std::shared_ptr<PlayContext>& context)>;

// Registers a game scene that is played in `mode`.
void RegisterPlayScene(const std::string& name, std::shared_ptr<const PlayMode> mode, PlaySceneTemplate build);

// A fresh context for a scene played in `mode`: the shared level record, no grid or bar yet.
std::shared_ptr<PlayContext> MakePlayContext(std::shared_ptr<const PlayMode> mode);

// The context of the scene `anyObjectOfTheScene` belongs to.
std::shared_ptr<PlayContext> PlayContextOf(const engine::GameObject& anyObjectOfTheScene);
std::shared_ptr<PlayContext> PlayContextOf(const engine::Scene& scene);
// The context of the active scene (a classic one when no scene is loaded).
std::shared_ptr<PlayContext> PlayContextOfActiveScene();

// The context a component was handed, or its scene's the first time it asks.
const PlayContext& ContextFor(std::shared_ptr<const PlayContext>& handed, const engine::GameObject& owner);

// The scene's grid queries and selection bar: the context's, or, when it
// holds none (a stand-in scene that made them later), found in the scene.
GridUtility* GridOf(const PlayContext& context, const engine::GameObject& owner);
LineDrawer* BarOf(const PlayContext& context, const engine::GameObject& owner);
