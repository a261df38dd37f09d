#pragma once
// The match's event hub: the opponent's finds, the match's outcome and the
// doubled reward of a won match.
#include "engine/events/Event.h"
#include "puzzle/LevelWord.h"

class MultiplayerEventManager {
public:
    MultiplayerEventManager() = delete;

    // The bot found a word that nobody had found yet.
    static engine::Event<const LevelWord&> BootDidFoundAWord;
    static void CallBootDidFoundAWord(const LevelWord& word);

    // The match ended with fewer letters for the player than for the bot.
    static engine::Event<> UserDidLoseMatch;
    static void CallUserDidUserDidLoseMatch();

    // The match ended with the player ahead or level.
    static engine::Event<> UserDidWonMatch;
    static void CallUserDidWonMatch();

    // The player watched the ad that doubles the match's reward.
    static engine::Event<> UserDidGetDuolbeCoinsReward;
    static void CallUserDidGetDuolbeCoinsReward();
};
