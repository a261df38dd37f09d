/*
 * Ignores the player record: two stored flags decide, the second set by HomeMultiplayerButton when
 * its popup opens.
 */
#include "home/HomeNewLabelMiltiplayerManager.h"

#include "home/HomeUnlocks.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

bool HomeNewLabelMiltiplayerManager::Removed(const GameData&) const { return !HomeUnlocks::PlayerPlayedArcadeMode() || PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::MULTIPLAYER_GAME_MODE_OPEN); }
