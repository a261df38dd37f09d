#include "match/MultyplayerUIInfoBoxesManager.h"

#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "match/MultiplayerGameData.h"

void MultyplayerUIInfoBoxesManager::Start() {
    if (MatchMakingPopuPlayerUIManager* box = playerInfoBox.Get())
        box->Init(LocalisationManager::GetLocalisedText(LocalisationKeys::Match::MULTI_SCENE_YOU),
                  MultiplayerGameData::localPlayerColor());
    if (MatchMakingPopuPlayerUIManager* box = botInfoBox.Get())
        box->Init(MultiplayerGameData::BotName(), MultiplayerGameData::botPlayerColor());
}
