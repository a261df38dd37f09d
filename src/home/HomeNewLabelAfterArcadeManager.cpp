/*
 * Keeps the badge only when arcade was played and the counter is 2 or less; at 3 it goes.
 */
#include "home/HomeNewLabelAfterArcadeManager.h"

#include "home/HomeUnlocks.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

bool HomeNewLabelAfterArcadeManager::Removed(const GameData& data) const { return !HomeUnlocks::PlayerPlayedArcadeMode() || HomeUnlocks::LevelsCompleted(data) > 2; }
