/*
 * Turns each found-word event into a call to the base class's AnimateWord, listening only from
 * OnEnable until OnDisable clears the subscription, whose handler captures this.
 */
#include "play/WordFoundStarAniamationManager.h"

#include "events/EventManager.h"
#include "puzzle/LevelWord.h"

WordFoundStarAniamationManager::WordFoundStarAniamationManager() { _animationPrefab = kDefaultStarTemplate; }

void WordFoundStarAniamationManager::OnEnable() {
    subscriptions_.Add(EventManager::UserDidFoundAWord, [this](const LevelWord& word) { UserDidFoundAWord(word); });
}

void WordFoundStarAniamationManager::OnDisable() { subscriptions_.Clear(); }

void WordFoundStarAniamationManager::UserDidFoundAWord(const LevelWord& wordFound) { AnimateWord(wordFound); }
