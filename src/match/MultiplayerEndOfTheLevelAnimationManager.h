#pragma once
// The match's completion animation: as the game scene's, but it also starts
// at the full completion of the bot's stars, since the bot may find the
// last word.
#include "engine/core/Ref.h"
#include "play/EndOfTheLevelAnimationManager.h"
#include "play/FoundWordAnimationManagerBase.h"

class MultiplayerEndOfTheLevelAnimationManager : public EndOfTheLevelAnimationManager {
public:
    // The bot's star animation, handed by the scene template.
    engine::Ref<FoundWordAnimationManagerBase> botStarAnimationManager;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ListenToBotStars();

    FoundWordAnimationManagerBase::Listener botStarsCompleted_;
};
