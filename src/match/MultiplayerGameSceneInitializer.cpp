#include "match/MultiplayerGameSceneInitializer.h"

#include "match/MatchLevel.h"
#include "play/PlayContextBuilder.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"

void MultiplayerGameSceneInitializer::Awake() {
    GameDataUtility::LoadGameDataFromJSON(GameData::Shared());
    MatchLevel::Generate(ContextFor(playContext, gameObject()).level);
}
