/*
 * Finds the label at the first refresh and writes what the subclass's Text() returns; without a
 * Label nothing is written.
 */
#include "home/HomeLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationManager.h"

std::string HomeLabel::WordAndNumber(const char* key, long long number) {
    return LocalisationManager::GetLocalisedText(key) + " " + std::to_string(number);
}

void HomeLabel::Start() { Refresh(); }

void HomeLabel::Refresh() {
    // Looked up here and not in Start, because a subclass may refresh from OnEnable, as the coins
    // label does.
    if (!_label) _label = GetComponent<engine::Label>();
    if (engine::Label* label = _label.Get()) label->SetText(Text());
}
