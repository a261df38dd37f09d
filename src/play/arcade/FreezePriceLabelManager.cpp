/*
 * Keeps the freeze price display in step with the wallet: Awake fetches the game data the other
 * methods dereference, Start draws the current count, and a subscription held while enabled
 * redraws on each change.
 */
#include "play/arcade/FreezePriceLabelManager.h"

#include "play/PriceOrFreeCount.h"
#include "progress/GameData.h"

void FreezePriceLabelManager::Awake() { _gamedata = &GameData::Shared(); }

void FreezePriceLabelManager::OnEnable() {
    changed_ = engine::Subscription(_gamedata->Wallet().OnHintFreezeAvailableValueChanged,
                                    [this](std::int32_t count) { SetLabel(count); });
}

void FreezePriceLabelManager::OnDisable() { changed_.Reset(); }

void FreezePriceLabelManager::Start() { SetLabel(_gamedata->Wallet().NumberOfFreezeHints()); }

void FreezePriceLabelManager::SetLabel(std::int32_t numberOfFreezes) {
    // Remembered so that shownCount() reports the count last drawn.
    _numberOfHintAvailable = numberOfFreezes;
    ShowPriceOrFreeCount(_priceLabel.Get(), _numberOfHintAvilableLabel.Get(), numberOfFreezes,
                         _gamedata->Economy().FreezeHintPrice);
}
