/*
 * Writes the number of hints in the reward once at start, for example "X 3" for 3 hints; without a
 * label it does nothing.
 */
#include "rewards/HiddenWordpopupCoinGaninedLabelManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "progress/GameData.h"

void HiddenWordpopupCoinGaninedLabelManager::Start() {
    if (!_label)
        if (engine::GameObject* named = gameObject().FindChild("Label")) _label = named->GetComponent<engine::Label>();
    if (engine::Label* label = _label.Get())
        label->SetText("X " + std::to_string(GameData::Shared().Economy().NumberOfHintInsideTheHiddenWordReward));
}
