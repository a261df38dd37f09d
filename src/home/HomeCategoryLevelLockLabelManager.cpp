/*
 * Shows the same constant that HomeUnlocks::CategoriesOpen tests, so the label follows when the
 * limit is changed.
 */
#include "home/HomeCategoryLevelLockLabelManager.h"

#include "locale/LocalisationKeys.h"
#include "progress/ClassicProgress.h"
#include "progress/GameData.h"
#include "progress/ModesProgress.h"

std::string HomeCategoryLevelLockLabelManager::Text() const { return WordAndNumber(LocalisationKeys::Home::HOME_LIVELLO, ClassicProgress::NumberOfLevelsToCompleteToUnlockTheCategoryMode); }
