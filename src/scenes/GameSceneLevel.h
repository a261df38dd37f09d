#pragma once
// The classic level's behaviour on the laid-out "GameScene": which component
// goes on which object, in the order that the level relies on, each handed
// the scene's play context.
#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GameManager;
class InGameDataManager;
class GameSceneAnalyticsManager;
struct GameSceneObjects;
struct PlayContext;

// What a scene of another mode puts in place of the classic level's parts:
// the background chooser on the background object, the progress keeper on
// the managers (added where the classic keeper goes, so the order of the
// handlers stays the same), and the analytics reporter. Left empty: no
// background chooser, no keeper, the plain reporter, the plain GameManager
// as controller, and the full word list with its crosser and the restore of
// a resumed level's finds.
struct LevelVariant {
    std::function<void(engine::GameObject& background)> addBackground;
    std::function<InGameDataManager&(engine::GameObject& managers)> addKeeper;
    std::function<GameSceneAnalyticsManager&(engine::GameObject& managers)> addAnalytics;
    std::function<GameManager&(engine::GameObject& managers)> addController = nullptr;
    std::function<void(GameSceneObjects& objects, const std::shared_ptr<PlayContext>& play)> addWordList = nullptr;
};

// The classic background chooser: the shipped pictures, a new one every five levels.
void AddShippedBackgrounds(engine::GameObject& background);

// Runs before the layout is built: the level is in place before anything wakes.
void AddClassicLevelSetup(engine::Scene& scene, const std::shared_ptr<PlayContext>& play);
// Attaches the level's components to the layout's objects (the context gets the bar).
void AttachClassicLevel(GameSceneObjects& objects, const std::shared_ptr<PlayContext>& play);
// The same with another mode's parts.
void AttachLevel(GameSceneObjects& objects, const std::shared_ptr<PlayContext>& play, const LevelVariant& variant);
