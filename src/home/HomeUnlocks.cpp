/*
 * Answers each question from the stored preferences, the given record or the current language at
 * the moment of the call, so a changed flag or counter shows at the next question.
 */
#include "home/HomeUnlocks.h"

#include "engine/storage/Preferences.h"
#include "locale/LangCode.h"
#include "locale/LocalisationManager.h"
#include "progress/ClassicProgress.h"
#include "progress/GameData.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

bool HomeUnlocks::TutorialCompleted() {
    return engine::Preferences::Shared().GetInt(ConstantsPlayerPrefs::TUTORIAL_COMPLETED) != 0;
}

bool HomeUnlocks::PlayerPlayedArcadeMode() {
    return PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::PLAYED_ARCADE_MODE);
}

std::int32_t HomeUnlocks::LevelsCompleted(const GameData& data) { return data.Classic().LevelsCompleted(); }

bool HomeUnlocks::CategoriesOpen(const GameData& data) {
    // Reaching the limit is enough: with a limit of 4, a counter of 3 is closed and 4 is open.
    return LevelsCompleted(data) >= ClassicProgress::NumberOfLevelsToCompleteToUnlockTheCategoryMode;
}

// Independent of the level counter: in English this is false however far the player has come.
bool HomeUnlocks::CategoriesExist() { return LocalisationManager::CurrentLanguage() == LangCode::IT; }
