/*
 * Lets the end of the bot's stars trigger the same completion handler as the base class.
 * ListenToBotStars runs from both OnEnable and Start, so a reference still empty at the first is
 * picked up at the second.
 */
#include "match/MultiplayerEndOfTheLevelAnimationManager.h"

void MultiplayerEndOfTheLevelAnimationManager::OnEnable() {
    EndOfTheLevelAnimationManager::OnEnable();
    ListenToBotStars();
}

void MultiplayerEndOfTheLevelAnimationManager::Start() {
    EndOfTheLevelAnimationManager::Start();
    ListenToBotStars();
}

void MultiplayerEndOfTheLevelAnimationManager::OnDisable() {
    botStarsCompleted_.Reset();
    EndOfTheLevelAnimationManager::OnDisable();
}

void MultiplayerEndOfTheLevelAnimationManager::ListenToBotStars() {
    // Keeps the second call from registering another listener.
    if (botStarsCompleted_.Active()) return;
    if (FoundWordAnimationManagerBase* stars = botStarAnimationManager.Get())
        botStarsCompleted_ = stars->ListenToWordFullyCompleted([this] { WordFAniamationFullyCompleted(); });
}
