/*
 * Keeps a copy of the wallet's free-hint count and redraws the caption from it and the hint price.
 * Awake has to run before OnEnable, which subscribes through the _gamedata pointer set there.
 */
#include "play/PriceLabelManager.h"

#include "play/PriceOrFreeCount.h"
#include "progress/GameData.h"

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
    // Read again, since a change made before OnEnable subscribed would not have reached the
    // handler.
    _numberOfHintAvailable = _gamedata->Wallet().NumberOfHints();
    SetLabel();
}

void PriceLabelManager::OnHintAvailableValueChanged(std::int32_t value) {
    _numberOfHintAvailable = value;
    SetLabel();
}

void PriceLabelManager::SetLabel() {
    ShowPriceOrFreeCount(_priceLabel.Get(), _numberOfHintAvilableLabel.Get(), _numberOfHintAvailable,
                         _gamedata->Economy().HintPrice);
}
