/*
 * Resets both match counters to "0" at scene start.
 */
#include "match/MultiplayerStarLabelManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace {

void ShowZero(engine::GameObject& owner) {
    if (auto* label = owner.GetComponentInChildren<engine::Label>(true)) label->SetText("0");
}

}  // namespace

void MultiplayerStarLabelManager::Start() {
    StarLabelManager::Start();
    // Runs after the base Start, so the zero replaces any text written there.
    ShowZero(gameObject());
}

void MultiplayerBotStarLabelManager::Start() {
    StarLabelManager::Start();
    ShowZero(gameObject());
}
