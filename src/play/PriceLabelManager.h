#pragma once
// The help button's caption: the free hints held ("X 2") while there are
// any, else the hint's price in coins. Set when the scene starts and on
// every change of the free-hint count.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class GameObject;
}
class GameData;

class PriceLabelManager : public engine::Component {
public:
    // The price (its text in the child "Label") and the free-hint count (its own label).
    engine::Ref<engine::GameObject> _priceLabel;
    engine::Ref<engine::GameObject> _numberOfHintAvilableLabel;

    // Handler of the wallet's OnHintAvailableValueChanged (subscribed while enabled).
    void OnHintAvailableValueChanged(std::int32_t value);
    void SetLabel();

    std::int32_t numberOfHintAvailable() const { return _numberOfHintAvailable; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    GameData* _gamedata = nullptr;
    std::int32_t _numberOfHintAvailable = 0;
    engine::Subscriptions _subscriptions;
};
