#pragma once
// The classic level's behaviour on the laid-out "GameScene": which component
// goes on which object, in the order that the level relies on, each handed
// the scene's play context.
#include <memory>

namespace engine {
class Scene;
}
struct GameSceneObjects;
struct PlayContext;

// Runs before the layout is built: the level is in place before anything wakes.
void AddClassicLevelSetup(engine::Scene& scene, const std::shared_ptr<PlayContext>& play);
// Attaches the level's components to the layout's objects (the context gets the bar).
void AttachClassicLevel(GameSceneObjects& objects, const std::shared_ptr<PlayContext>& play);
