/*
 * Loads the tutorial level as the scene wakes, before other components read the level in play. The
 * language picks the path, the text is parsed into a temporary Level, and its table and words then
 * initialise the shared level.
 */
#include "play/TutorialSceneInitializer.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "locale/CurrentLanguage.h"
#include "play/PlayContextBuilder.h"
#include "progress/ArcadeGameData.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "puzzle/Level.h"

std::string TutorialSceneInitializer::TutorialLevelPath(LangCode language) {
    // Every language other than IT gets the EN level.
    return std::string("Levels/Tutorial/") + (language == LangCode::IT ? "IT" : "EN") + "/" + kLevelName;
}

void TutorialSceneInitializer::Awake() {
    GameDataUtility::LoadGameDataFromJSON(GameData::Shared());
    ArcadeGameData::Shared();
    const std::string path = TutorialLevelPath(CurrentLanguage::Get());
    Level tutorial;
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    // The order matters: the text is dereferenced only once it is known to exist, and the table
    // only after parsing. On failure the level in play is not initialised.
    if (!text || !tutorial.ReadJsonText(*text, path) || !tutorial.Table) {
        engine::Log::Error("TutorialSceneInitializer: " + path + " is missing or not a level");
        return;
    }
    ContextFor(playContext, gameObject())
        .level.Init(kLevelName, *tutorial.Table, tutorial.Words, tutorial.levelArgument, 0);
}
