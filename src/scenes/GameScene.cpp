// "GameScene": the classic level's screen (see GameScene.h for the tree).
#include "scenes/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "progress/Constants.h"
#include "scenes/GameSceneLevel.h"
#include "scenes/GameSceneParts.h"
#include "scenes/SceneLook.h"
#include "ui/animations/TweenInitializer.h"
#include "ui/screen/BottomSpaceCalulcator.h"
#include "ui/screen/CanvasAdjuster.h"
#include "ui/screen/CanvasHelper.h"

namespace {

namespace names = GameSceneNames;

engine::GameObject& BuildCanvas(engine::Scene& scene, GameSceneObjects& objects) {
    engine::GameObject& canvas = scene.CreateObject(names::Canvas);
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0);
    // Phones fit the reference width, tablets its height.
    canvas.AddComponent<CanvasAdjuster>();

    // Behind everything and over the whole screen, notch included.
    engine::GameObject& background = canvas.AddChild(names::Background);
    background.transform().Stretch();
    auto& backdrop = background.AddComponent<engine::RawImage>();
    backdrop.SetTexture(scenelook::Backdrop());
    backdrop.SetRaycastTarget(false);

    engine::GameObject& safeArea = canvas.AddChild(names::SafeArea);
    safeArea.transform().Stretch();
    // Added once "SafeArea" exists: the helper finds it when it wakes.
    canvas.AddComponent<CanvasHelper>();

    objects.canvas = &canvas;
    objects.background = &background;
    objects.safeArea = &safeArea;
    return safeArea;
}

}  // namespace

GameSceneObjects BuildGameSceneLayout(engine::Scene& scene) {
    GameSceneObjects objects;
    engine::GameObject& safeArea = BuildCanvas(scene, objects);
    gamescene::BuildHeader(safeArea, objects);
    gamescene::BuildTable(safeArea, objects);
    gamescene::BuildWordList(safeArea, objects);
    // Last, so what flies to the counters draws over the table and the list.
    engine::GameObject& effects = safeArea.AddChild(names::Effects);
    effects.transform().Stretch();
    objects.effects = &effects;

    engine::GameObject& managers = scene.CreateObject(names::Managers);
    managers.AddComponent<TweenInitializer>();
    managers.AddComponent<BottomSpaceCalulcator>().SetLetterTable(&objects.grid->transform());
    objects.managers = &managers;
    return objects;
}

void RegisterGameScene() {
    engine::SceneManager::Instance().Register(Constants::GAME_SCENE, [](engine::Scene& scene) {
        AddClassicLevelSetup(scene);
        GameSceneObjects objects = BuildGameSceneLayout(scene);
        AttachClassicLevel(objects);
    });
}
