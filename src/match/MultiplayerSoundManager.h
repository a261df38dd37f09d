#pragma once
// The match's sounds on top of the game scene's: BubbleBurst2 for each bot
// star that lands, Wrong when the bot finds a word, GameOver when the player
// loses the match.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "play/FoundWordAnimationManagerBase.h"
#include "play/GameSceneSoundManager.h"

class MultiplayerSoundManager : public GameSceneSoundManager {
public:
    // The bot's star animation, handed by the scene template.
    engine::Ref<FoundWordAnimationManagerBase> botStarAnimationManager;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ListenToBotStars();

    engine::Subscriptions matchEvents_;
    FoundWordAnimationManagerBase::Listener botStarLanded_;
};
