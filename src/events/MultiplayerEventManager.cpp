/*
 * Defines the match events and the functions that raise them; each function only forwards to its
 * event and keeps nothing.
 */
#include "events/MultiplayerEventManager.h"

// constinit demands compile-time initialisation, so the events are ready before any dynamic
// initialiser could subscribe to them.
constinit engine::Event<const LevelWord&> MultiplayerEventManager::BootDidFoundAWord;
constinit engine::Event<> MultiplayerEventManager::UserDidLoseMatch;
constinit engine::Event<> MultiplayerEventManager::UserDidWonMatch;
constinit engine::Event<> MultiplayerEventManager::UserDidGetDuolbeCoinsReward;

void MultiplayerEventManager::CallBootDidFoundAWord(const LevelWord& word) { BootDidFoundAWord.Raise(word); }
void MultiplayerEventManager::CallUserDidUserDidLoseMatch() { UserDidLoseMatch.Raise(); }
void MultiplayerEventManager::CallUserDidWonMatch() { UserDidWonMatch.Raise(); }
void MultiplayerEventManager::CallUserDidGetDuolbeCoinsReward() { UserDidGetDuolbeCoinsReward.Raise(); }
