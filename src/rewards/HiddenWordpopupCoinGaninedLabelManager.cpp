#include "rewards/HiddenWordpopupCoinGaninedLabelManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "progress/GameData.h"

void HiddenWordpopupCoinGaninedLabelManager::Start() {
    if (auto* label = gameObject().GetComponentInChildren<engine::Label>(true))
        label->SetText("X " + std::to_string(GameData::Shared().Economy().NumberOfHintInsideTheHiddenWordReward));
}
