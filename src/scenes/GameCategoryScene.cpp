// "GameCategoryScene": a themed category's level, laid out like "GameScene"
// and played by the category mode: its own level chooser, the category's
// backgrounds, the category's progress keeper, the category's level number,
// and the unlock prompt at its first paid level.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "play/BackgroundManagerCategory.h"
#include "play/CategoryGameSceneInitializer.h"
#include "play/CategoryInGameDataManager.h"
#include "play/NumberOfLevelsLabelManager.h"
#include "play/PlayContextBuilder.h"
#include "play/ShowUnlockCategoryPopup.h"
#include "play/modes/CategoryPlayMode.h"
#include "progress/Category.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "scenes/GameScene.h"
#include "play/analytics/CategoryGameSceneAnalyticsManager.h"
#include "scenes/GameSceneHelp.h"
#include "scenes/GameSceneLevel.h"
#include "scenes/Scenes.h"

namespace {

// A new picture every four levels: three pictures cover a twelve-level category.
constexpr std::int32_t kLevelsPerBackground = 4;

void BuildGameCategoryScene(engine::Scene& scene, const std::shared_ptr<PlayContext>& play) {
    // First: the level is in place before anything else wakes.
    scene.CreateObject("LevelSetup").AddComponent<CategoryGameSceneInitializer>().playContext = play;
    GameSceneObjects objects = BuildGameSceneLayout(scene, *play);
    AttachLevel(objects, play,
                {.addBackground =
                     [](engine::GameObject& object) {
                         object.AddComponent<BackgroundManagerCategory>().changeBackgroundEveryXLevels =
                             kLevelsPerBackground;
                     },
                 .addKeeper = [](engine::GameObject& managers) -> InGameDataManager& {
                     return managers.AddComponent<CategoryInGameDataManager>();
                 },
                 .addAnalytics = [](engine::GameObject& managers) -> GameSceneAnalyticsManager& {
                     return managers.AddComponent<CategoryGameSceneAnalyticsManager>();
                 }});
    if (auto* number = objects.levelNumber ? objects.levelNumber->GetComponent<NumberOfLevelsLabelManager>() : nullptr)
        number->categoryLevelIndex = [] {
            const Category* category = GameData::Shared().Modes().currentSelectedCategory();
            return category ? category->CurrentLevelIndex() : 0;
        };
    objects.managers->AddComponent<ShowUnlockCategoryPopup>();
    AttachHelpAndHiddenWords(objects, play);
}

}  // namespace

void RegisterGameCategoryScene() {
    RegisterPlayScene(Constants::GAME_CATEGORY_SCENE, std::make_shared<CategoryPlayMode>(), BuildGameCategoryScene);
}
