#pragma once
// The stars of the bot's words: one per letter flies from its cell to the
// bot's counter, timed as the player's stars (0.15 s per letter; the word
// counts as complete 0.2 s after the last departure).
#include "engine/events/Event.h"
#include "play/FoundWordAnimationManagerBase.h"

class LevelWord;

class MultiplayerWordFoundStarAnimationManager : public FoundWordAnimationManagerBase {
public:
    MultiplayerWordFoundStarAnimationManager();

    // Handler of MultiplayerEventManager::BootDidFoundAWord.
    void BootDidFoundAWord(const LevelWord& wordFound);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions_;
};
