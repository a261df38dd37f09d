#pragma once
// The match opponent's event hub. For now it carries the one event the level
// state listens to; the match adds the rest.
#include "engine/events/Event.h"
#include "puzzle/LevelWord.h"

class MultiplayerEventManager {
public:
    MultiplayerEventManager() = delete;

    // The bot found a word that nobody had found yet.
    static engine::Event<const LevelWord&> BootDidFoundAWord;
    static void CallBootDidFoundAWord(const LevelWord& word);
};
