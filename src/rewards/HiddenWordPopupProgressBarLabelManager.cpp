/*
 * Writes the number of found words over the economy's target once at start, so 3 words with a
 * target of 10 read "3/10"; without a label it does nothing.
 */
#include "rewards/HiddenWordPopupProgressBarLabelManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "progress/GameData.h"

void HiddenWordPopupProgressBarLabelManager::Start() {
    if (!_label) _label = gameObject().GetComponentInChildren<engine::Label>(true);
    const GameData& data = GameData::Shared();
    if (engine::Label* label = _label.Get())
        label->SetText(std::to_string(data.Rewards().HiddenWordsFound().size()) + "/" +
                       std::to_string(data.Economy().NumberOfHiddenWordsToFind));
}
