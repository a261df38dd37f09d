#pragma once
// The opponent's bars: a finished bar over each word the bot finds, in the
// bot's colour. It is a drawer of its own, never the player's, so a bot find
// in the middle of the player's drag leaves the dragged bar alone; it
// follows no touches.
#include "engine/events/Event.h"
#include "grid/LineDrawer.h"

class LevelWord;

class MultiplayerBotLineDrawer : public LineDrawer {
public:
    // Handler of MultiplayerEventManager::BootDidFoundAWord.
    void BootDidFoundAWord(const LevelWord& word);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions botSubscriptions_;
};
