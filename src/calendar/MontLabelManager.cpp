/*
 * Writes the loaded month's name in capitals, reading it from the shared month record whenever a
 * month load is announced.
 */
#include "calendar/MontLabelManager.h"

#include "calendar/CalendarEventManager.h"
#include "calendar/Month.h"
#include "engine/ui/Label.h"
#include "puzzle/LetterText.h"

void MontLabelManager::Awake() {
    _month = &Month::Shared();
    // A label assigned beforehand wins; otherwise the one on this object serves.
    if (!_label) _label = GetComponent<engine::Label>();
}

void MontLabelManager::OnEnable() { onLoad_ = engine::Subscription(CalendarEventManager::MontDidLoad, [this] { MontDidLoad(); }); }

void MontLabelManager::OnDisable() { onLoad_.Reset(); }

void MontLabelManager::MontDidLoad() {
    if (engine::Label* label = _label.Get()) label->SetText(LetterText::ToUpper(_month->Name));
}
