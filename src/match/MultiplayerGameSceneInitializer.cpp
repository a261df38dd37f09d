/*
 * Loads the saved player data and then generates the match level, both in Awake, ahead of the
 * components' Start.
 */
#include "match/MultiplayerGameSceneInitializer.h"

#include "play/PlayContextBuilder.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"

void MultiplayerGameSceneInitializer::Awake() {
    GameDataUtility::LoadGameDataFromJSON(GameData::Shared());
    // 10 rows, 11 columns, 8 words of 3 to 8 letters.
    ContextFor(playContext, gameObject()).level.GenerateRandomLevelForMatch();
}
