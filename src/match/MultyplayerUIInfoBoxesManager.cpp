/*
 * Names both players over the table when the scene starts. Each box is checked on its own, so a
 * missing one does not keep the other from being filled.
 */
#include "match/MultyplayerUIInfoBoxesManager.h"

#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "match/BotNamePool.h"
#include "match/MultiplayerGameData.h"

namespace {

// A match opened without a matchmaking (no "BotName" yet) still names its opponent.
std::string OpponentName() {
    std::string name = MultiplayerGameData::BotName();
    // The fallback is the first name of the pool, the same each time, and it is not stored.
    return name.empty() ? std::string(BotNamePool::kNames.front()) : name;
}

}  // namespace

void MultyplayerUIInfoBoxesManager::Start() {
    if (MatchMakingPopuPlayerUIManager* box = playerInfoBox.Get())
        box->Init(LocalisationManager::GetLocalisedText(LocalisationKeys::Match::MULTI_SCENE_YOU),
                  MultiplayerGameData::localPlayerColor());
    if (MatchMakingPopuPlayerUIManager* box = botInfoBox.Get())
        box->Init(OpponentName(), MultiplayerGameData::botPlayerColor());
}
