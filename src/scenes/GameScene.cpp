// "GameScene": the classic level's screen (see GameScene.h for the tree).
#include "scenes/GameScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/ClassicPlayMode.h"
#include "progress/Constants.h"
#include "scenes/GameSceneHelp.h"
#include "scenes/GameSceneLevel.h"
#include "scenes/GameSceneParts.h"
#include "scenes/SceneLook.h"
#include "ui/animations/TweenInitializer.h"
#include "ui/screen/BottomSpaceCalulcator.h"
#include "ui/screen/CanvasAdjuster.h"
#include "ui/screen/CanvasHelper.h"
#include "ui/screen/PortraitColumn.h"

namespace {

namespace names = GameSceneNames;

// Makes the canvas through the shared scene helper and records its three objects. The scene owns
// them, so the stored pointers outlive this call. The safe area is returned because the rest of
// the screen is built inside it.
engine::GameObject& BuildCanvas(engine::Scene& scene, GameSceneObjects& objects) {
    const auto [canvas, background, safeArea] = scenelook::BuildScreenCanvas(scene);
    objects.canvas = &canvas;
    objects.background = &background;
    objects.safeArea = &safeArea;
    return safeArea;
}

}  // namespace

// Each builder adds its part to the safe area and notes the objects in `objects`, which the caller
// then uses to attach the level's components. The order of the calls is also the drawing order.
GameSceneObjects BuildGameSceneLayout(engine::Scene& scene, PlayContext& play) {
    GameSceneObjects objects;
    engine::GameObject& safeArea = BuildCanvas(scene, objects);
    gamescene::BuildHeader(safeArea, objects);
    gamescene::BuildTable(safeArea, objects, play);
    gamescene::BuildWordList(safeArea, objects);
    // Last, so what flies to the counters draws over the table and the list.
    engine::GameObject& effects = safeArea.AddChild(names::Effects);
    effects.transform().Stretch();
    objects.effects = &effects;

    engine::GameObject& managers = scene.CreateObject(names::Managers);
    managers.AddComponent<TweenInitializer>();
    // Dereferences the grid pointer, so this has to come after BuildTable, which gets `objects` to
    // fill in.
    managers.AddComponent<BottomSpaceCalulcator>().SetLetterTable(&objects.grid->transform());
    objects.managers = &managers;
    return objects;
}

GameSceneObjects BuildGameSceneLayout(engine::Scene& scene) { return BuildGameSceneLayout(scene, *PlayContextOf(scene)); }

void RegisterGameScene() {
    RegisterPlayScene(Constants::GAME_SCENE, std::make_shared<ClassicPlayMode>(),
                      [](engine::Scene& scene, const std::shared_ptr<PlayContext>& play) {
                          // Goes first so that the level is set up before the table's components
                          // start and read it.
                          AddClassicLevelSetup(scene, play);
                          GameSceneObjects objects = BuildGameSceneLayout(scene, *play);
                          // Both attach steps work on the objects the layout has just returned, so
                          // they can't move above it.
                          AttachClassicLevel(objects, play);
                          AttachHelpAndHiddenWords(objects, play);
                      });
}
