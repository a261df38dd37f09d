#include "play/PriceLabelManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "progress/GameData.h"

namespace {

void SetText(engine::GameObject* object, bool inChildren, const std::string& text) {
    if (!object) return;
    engine::Label* label = inChildren ? object->GetComponentInChildren<engine::Label>(true)
                                      : object->GetComponent<engine::Label>();
    if (label) label->SetText(text);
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
    if (free)
        SetText(count, false, "X " + std::to_string(_numberOfHintAvailable));
    else
        SetText(price, true, std::to_string(_gamedata->Economy().HintPrice));
}
