/*
 * Takes one off the classic counter, so a counter of 4 shows 3 and a counter of 1 shows 0.
 */
#include "home/HomeLevelLabelManager.h"

#include "locale/LocalisationKeys.h"
#include "progress/ClassicProgress.h"
#include "progress/GameData.h"
#include "progress/ModesProgress.h"

std::string HomeLevelLabelManager::Text() const { return WordAndNumber(LocalisationKeys::Home::HOME_LIVELLO, GameData::Shared().Classic().LevelsCompleted() - 1); }
