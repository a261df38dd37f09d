#pragma once
// The freeze button's price: the coin price while no free freeze is held,
// "X <count>" of the free freezes otherwise; kept up to date as they change.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class GameObject;
}
class GameData;

class FreezePriceLabelManager : public engine::Component {
public:
    // Each holds a child "Label".
    engine::Ref<engine::GameObject> _priceLabel;
    engine::Ref<engine::GameObject> _numberOfHintAvilableLabel;

    void SetLabel(std::int32_t numberOfFreezes);
    std::int32_t shownCount() const { return _numberOfHintAvailable; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    GameData* _gamedata = nullptr;
    std::int32_t _numberOfHintAvailable = 0;
    engine::Subscription changed_;
};
