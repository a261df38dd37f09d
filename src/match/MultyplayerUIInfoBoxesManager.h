#pragma once
// The names over the match table: "you" in the player's colour and the
// opponent's name ("BotName") in the bot's colour.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "match/MatchMakingPopuPlayerUIManager.h"

class MultyplayerUIInfoBoxesManager : public engine::Component {
public:
    engine::Ref<MatchMakingPopuPlayerUIManager> playerInfoBox;
    engine::Ref<MatchMakingPopuPlayerUIManager> botInfoBox;

protected:
    void Start() override;
};
