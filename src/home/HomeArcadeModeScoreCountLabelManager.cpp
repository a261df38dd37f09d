/*
 * Builds the label from the HOME_RECORD key and the best arcade level, read from the shared
 * GameData on each call.
 */
#include "home/HomeArcadeModeScoreCountLabelManager.h"

#include "locale/LocalisationKeys.h"
#include "progress/ClassicProgress.h"
#include "progress/GameData.h"
#include "progress/ModesProgress.h"

std::string HomeArcadeModeScoreCountLabelManager::Text() const { return WordAndNumber(LocalisationKeys::Home::HOME_RECORD, GameData::Shared().Modes().MaxLevelReachedInArcadeMode()); }
