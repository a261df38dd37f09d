#pragma once
// The classic level's behaviour on the laid-out "GameScene": which component
// goes on which object, in the order that the level relies on.
namespace engine {
class Scene;
}
struct GameSceneObjects;

// Runs before the layout is built: the level is in place before anything wakes.
void AddClassicLevelSetup(engine::Scene& scene);
// Attaches the level's components to the layout's objects.
void AttachClassicLevel(GameSceneObjects& objects);
