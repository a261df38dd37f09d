// "DailyPuzzleScene": a calendar day's puzzle, played on the game scene's
// layout with the classic level's parts (controller, word list, hints, the
// win popup), its level prepared from the date and its progress kept in the
// day's own file. The level number means nothing here and is not shown.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "play/DailyPuzzleDataManager.h"
#include "play/DailyPuzzleInitializer.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/DailyPlayMode.h"
#include "progress/Constants.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneHelp.h"
#include "scenes/GameSceneLevel.h"
#include "scenes/Scenes.h"

void RegisterDailyPuzzleScene() {
    RegisterPlayScene(Constants::DAILY_PUZZLE_SCENE, std::make_shared<DailyPlayMode>(),
                      [](engine::Scene& scene, const std::shared_ptr<PlayContext>& play) {
                          // First, so the level is in place before anything else wakes.
                          auto& setup = scene.CreateObject("LevelSetup").AddComponent<DailyPuzzleInitializer>();
                          setup.playContext = play;
                          GameSceneObjects objects = BuildGameSceneLayout(scene, *play);
                          AttachClassicLevel(objects, play);
                          AttachHelpAndHiddenWords(objects, play);
                          if (objects.levelNumber) objects.levelNumber->SetActive(false);
                          auto& keeper = objects.managers->AddComponent<DailyPuzzleDataManager>();
                          keeper.playContext = play;
                          keeper.initializer = &setup;
                      });
}
