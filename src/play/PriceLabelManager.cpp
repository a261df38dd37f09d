#include "play/PriceLabelManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "progress/GameData.h"

namespace {

// The price object's text is its child "Label" (beside it may sit a coin
// with a glyph of its own); failing that, its first label.
engine::Label* PriceText(engine::GameObject& price) {
    if (engine::GameObject* named = price.FindChild("Label"))
        if (auto* label = named->GetComponent<engine::Label>()) return label;
    return price.GetComponentInChildren<engine::Label>(true);
}

}  // namespace

void PriceLabelManager::Awake() {
    _gamedata = &GameData::Shared();
    _numberOfHintAvailable = _gamedata->Wallet().NumberOfHints();
}

void PriceLabelManager::OnEnable() {
    _subscriptions.Add(_gamedata->Wallet().OnHintAvailableValueChanged,
                       [this](std::int32_t value) { OnHintAvailableValueChanged(value); });
}

void PriceLabelManager::OnDisable() { _subscriptions.Clear(); }

void PriceLabelManager::Start() {
    _numberOfHintAvailable = _gamedata->Wallet().NumberOfHints();
    SetLabel();
}

void PriceLabelManager::OnHintAvailableValueChanged(std::int32_t value) {
    _numberOfHintAvailable = value;
    SetLabel();
}

void PriceLabelManager::SetLabel() {
    engine::GameObject* price = _priceLabel.Get();
    engine::GameObject* count = _numberOfHintAvilableLabel.Get();
    const bool free = _numberOfHintAvailable > 0;
    if (price) price->SetActive(!free);
    if (count) count->SetActive(free);
    if (free) {
        if (engine::Label* label = count ? count->GetComponent<engine::Label>() : nullptr)
            label->SetText("X " + std::to_string(_numberOfHintAvailable));
    } else if (engine::Label* label = price ? PriceText(*price) : nullptr) {
        label->SetText(std::to_string(_gamedata->Economy().HintPrice));
    }
}
