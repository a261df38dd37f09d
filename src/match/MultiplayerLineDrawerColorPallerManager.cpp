/*
 * Answers each colour request with the local player's fixed colour; nothing is random.
 */
#include "match/MultiplayerLineDrawerColorPallerManager.h"

#include "match/MultiplayerGameData.h"

engine::Color MultiplayerLineDrawerColorPallerManager::GetRandomColorToUse() {
    return MultiplayerGameData::localPlayerColor();
}
