#pragma once
// Base of the new-mode badges: each removes its own object when the screen
// starts if its mode is not new any more (or not open yet).
#include "engine/core/Component.h"

class GameData;

class HomeBadge : public engine::Component {
public:
    GameData* _gameData = nullptr;  // the shared record when none is given

protected:
    HomeBadge() = default;
    virtual bool Removed(const GameData& data) const = 0;
    void Awake() override;
    void Start() override;
};
