/*
 * Removes the lock, or the whole button, when the screen starts, then decides again on each press
 * whether to explain the lock or fade to the category list. Both steps read the record that Awake
 * fills in, so Awake has to run first.
 */
#include "home/HomeCategoryButtonManager.h"

#include "engine/core/GameObject.h"
#include "home/HomeNavigation.h"
#include "home/HomeUnlocks.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "locale/TextFormatting.h"
#include "progress/ClassicProgress.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

void HomeCategoryButtonManager::Awake() {
    if (!_gameData) _gameData = &GameData::Shared();
    // The base binds the click; without this call a press would not reach OnButtonClick.
    HomeButton::Awake();
}

void HomeCategoryButtonManager::Start() {
    if (HomeUnlocks::CategoriesOpen(*_gameData))
        if (engine::GameObject* lock = objectToDeactivate.Get()) engine::Destroy(lock);
    if (!HomeUnlocks::CategoriesExist()) {
        engine::GameObject* whole = objectToRemove ? objectToRemove.Get() : &gameObject();
        engine::Destroy(whole);
    }
}

void HomeCategoryButtonManager::OnButtonClick() {
    if (!HomeUnlocks::CategoriesOpen(*_gameData)) {
        const std::string text =
            LocalisationManager::GetLocalisedText(LocalisationKeys::Home::HOME_CATEGORY_GEN_POPUP_DESC);
        // The number put in for "{liv}" is the constant that CategoriesOpen compares with, so
        // message and rule stay in step.
        HomeNavigation::OpenLockedModePopup(ReplacePlaceholder(
            text, "{liv}", std::to_string(ClassicProgress::NumberOfLevelsToCompleteToUnlockTheCategoryMode)));
        return;
    }
    // The flag ends the categories badge, so it is set only when the fade started; a refused scene
    // leaves the badge.
    if (HomeNavigation::GoTo(Constants::CATEGORY_SCENE, kSeconds))
        PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::CATEGORY_SCENE_OPENE, true);
}
