#pragma once
// A plain coin counter (home, game screens): the player's coins, kept up to
// date by the wallet's OnCoinValueChanged.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Label;
}
class GameData;

class CoinLabelManager final : public engine::Component {
public:
    engine::Ref<engine::Label> _label;  // among the children when not set

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Show(std::int32_t coins);

    GameData* _gamedata = nullptr;
    engine::Subscription changed_;
};
