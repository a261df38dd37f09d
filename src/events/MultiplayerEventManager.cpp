/*
 * Sends the bot's finds through an event separate from the player's.
 */
#include "events/MultiplayerEventManager.h"

constinit engine::Event<const LevelWord&> MultiplayerEventManager::BootDidFoundAWord;

void MultiplayerEventManager::CallBootDidFoundAWord(const LevelWord& word) { BootDidFoundAWord.Raise(word); }
