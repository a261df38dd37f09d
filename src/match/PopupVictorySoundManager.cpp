/*
 * Plays the win sound once at start and a ding for each completed coin animation, listening only
 * while the component is enabled.
 */
#include "match/PopupVictorySoundManager.h"

#include "audio/SoundManager.h"

void PopupVictorySoundManager::OnEnable() {
    if (CoinPileCoinsAnimation* coins = _coinPileCoinsAnimation.Get())
        landed_ = coins->Listen(coins->SingleCoinAnimationCompleted,
                                [] { SoundManager::Instance().PlaySFX(SoundManager::Effect::Ding); });
}

void PopupVictorySoundManager::Start() { SoundManager::Instance().PlaySFX(SoundManager::Effect::WinGameLong); }

// Dropping the listener ends the dings.
void PopupVictorySoundManager::OnDisable() { landed_.Reset(); }
