/*
 * Sends each word the bot finds to the base class's star animation, listening only while enabled.
 * The flight and its timing are left to that base.
 */
#include "match/MultiplayerWordFoundStarAnimationManager.h"

#include "events/MultiplayerEventManager.h"
#include "play/WordFoundStarAniamationManager.h"
#include "puzzle/LevelWord.h"

MultiplayerWordFoundStarAnimationManager::MultiplayerWordFoundStarAnimationManager() {
    // The player's default star template; a value assigned after construction replaces it.
    _animationPrefab = WordFoundStarAniamationManager::kDefaultStarTemplate;
}

void MultiplayerWordFoundStarAnimationManager::OnEnable() {
    subscriptions_.Add(MultiplayerEventManager::BootDidFoundAWord,
                       [this](const LevelWord& word) { BootDidFoundAWord(word); });
}

void MultiplayerWordFoundStarAnimationManager::OnDisable() { subscriptions_.Clear(); }

void MultiplayerWordFoundStarAnimationManager::BootDidFoundAWord(const LevelWord& wordFound) { AnimateWord(wordFound); }
