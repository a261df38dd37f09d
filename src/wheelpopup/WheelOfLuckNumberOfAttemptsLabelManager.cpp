/*
 * Writes the stored count of spins left over the daily maximum, once at start and then on each
 * change event while the component is enabled.
 */
#include "wheelpopup/WheelOfLuckNumberOfAttemptsLabelManager.h"

#include <string>

#include "engine/ui/Label.h"
#include "progress/GameData.h"
#include "wheelpopup/WheelOfLuckShowManager.h"

void WheelOfLuckNumberOfAttemptsLabelManager::Awake() { _gd = &GameData::Shared(); }

void WheelOfLuckNumberOfAttemptsLabelManager::Start() { Show(_gd->Wheel().WheelNumberOfIterationLeft()); }

// Uses _gd, so Awake has to run first.
void WheelOfLuckNumberOfAttemptsLabelManager::OnEnable() {
    changed_ = engine::Subscription(_gd->Wheel().OnWheelAvailableValueChanged, [this](std::int32_t left) { Show(left); });
}

void WheelOfLuckNumberOfAttemptsLabelManager::OnDisable() { changed_.Reset(); }

// Does nothing on an object without a Label; 4 spins left of 6 reads "4/6".
void WheelOfLuckNumberOfAttemptsLabelManager::Show(int spinsLeft) {
    if (auto* label = GetComponent<engine::Label>())
        label->SetText(std::to_string(spinsLeft) + "/" + std::to_string(WheelOfLuckShowManager::kMaxAttempts));
}
