/*
 * Writes one number into a child label at Start, chosen by the scene's mode: a category's level or
 * the player's completed count. Nothing refreshes it afterwards, so a later change needs another
 * SetLabel call.
 */
#include "play/NumberOfLevelsLabelManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "progress/GameData.h"

void NumberOfLevelsLabelManager::Awake() {
    _label = gameObject().GetComponentInChildren<engine::Label>(true);
    // Called for its side effect: it fills playContext when none was handed.
    ContextFor(playContext, gameObject());
}

void NumberOfLevelsLabelManager::Start() { SetLabel(); }

void NumberOfLevelsLabelManager::SetLabel() {
    engine::Label* label = _label.Get();
    if (!label) return;
    if (ContextFor(playContext, gameObject()).mode->NumberShowsCategoryLevel()) {
        if (!categoryLevelIndex) engine::Log::Warning("NumberOfLevelsLabelManager: no category level index in the category scene");
        // The index counts from zero, so index 4 reads "5"; without a callback the label reads
        // "1".
        label->SetText(std::to_string((categoryLevelIndex ? categoryLevelIndex() : 0) + 1));
        return;
    }
    label->SetText(std::to_string(GameData::Shared().Classic().LevelsCompleted()));
}
