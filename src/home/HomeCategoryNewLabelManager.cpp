/*
 * Drops the badge while the categories are locked, and again once HomeCategoryButtonManager has
 * stored the opened flag.
 */
#include "home/HomeCategoryNewLabelManager.h"

#include "home/HomeUnlocks.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

bool HomeCategoryNewLabelManager::Removed(const GameData& data) const { return !HomeUnlocks::CategoriesOpen(data) || PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::CATEGORY_SCENE_OPENE); }
