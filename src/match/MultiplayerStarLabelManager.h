#pragma once
// The two counters of a match. Both start at "0" when the scene starts and
// add 1 per star that lands from their owner's animation: the player's from
// the found-word stars, the bot's from the bot's stars (`starAnimation`,
// handed by the scene template).
#include "play/StarLabelManager.h"

class MultiplayerStarLabelManager : public StarLabelManager {
protected:
    void Start() override;
};

class MultiplayerBotStarLabelManager : public StarLabelManager {
protected:
    void Start() override;
};
