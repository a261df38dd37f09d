/*
 * Writes weekday initials into the child labels, stopping at whichever runs out first: surplus
 * labels keep their text, surplus initials go unused.
 */
#include "calendar/DayLabelManager.h"

#include "calendar/CalendarTexts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "locale/CurrentLanguage.h"

void DayLabelManager::Start() {
    const auto initials = CalendarTexts::WeekdayInitials(CurrentLanguage::Get());
    std::size_t i = 0;
    for (engine::Label* label : gameObject().GetComponentsInChildren<engine::Label>()) {
        if (i == initials.size()) break;
        label->SetText(initials[i++]);
    }
}
