#include "play/arcade/FreezePriceLabelManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "progress/GameData.h"

namespace {

void SetChildLabel(engine::GameObject* object, const std::string& text) {
    if (!object) return;
    engine::GameObject* child = object->FindChild("Label");
    engine::Label* label = child ? child->GetComponent<engine::Label>() : object->GetComponent<engine::Label>();
    if (label) label->SetText(text);
}

}  // namespace

void FreezePriceLabelManager::Awake() { _gamedata = &GameData::Shared(); }

void FreezePriceLabelManager::OnEnable() {
    changed_ = engine::Subscription(_gamedata->Wallet().OnHintFreezeAvailableValueChanged,
                                    [this](std::int32_t count) { SetLabel(count); });
}

void FreezePriceLabelManager::OnDisable() { changed_.Reset(); }

void FreezePriceLabelManager::Start() { SetLabel(_gamedata->Wallet().NumberOfFreezeHints()); }

void FreezePriceLabelManager::SetLabel(std::int32_t numberOfFreezes) {
    _numberOfHintAvailable = numberOfFreezes;
    const bool free = numberOfFreezes > 0;
    if (engine::GameObject* price = _priceLabel.Get()) {
        price->SetActive(!free);
        SetChildLabel(price, std::to_string(_gamedata->Economy().FreezeHintPrice));
    }
    if (engine::GameObject* count = _numberOfHintAvilableLabel.Get()) {
        count->SetActive(free);
        SetChildLabel(count, "X " + std::to_string(numberOfFreezes));
    }
}
