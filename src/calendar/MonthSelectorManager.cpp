/*
 * Connects the two arrows to the calendar loader and shows or hides them. OnEnable subscribes to
 * month loads and to the arrows' buttons; a press asks the loader for the neighbouring month, and
 * each announced load asks it again which steps are allowed. OnDisable drops these subscriptions
 * together.
 */
#include "calendar/MonthSelectorManager.h"

#include "calendar/CalendarDataLoader.h"
#include "calendar/CalendarEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "engine/ui/Button.h"

void MonthSelectorManager::Awake() {
    if (!_calendarDataLaoder) _calendarDataLaoder = engine::FindInScene<CalendarDataLoader>(gameObject());
}

void MonthSelectorManager::OnEnable() {
    subscriptions_.Add(CalendarEventManager::MontDidLoad, [this] { MontDidLoad(); });
    // The press handlers hold their own Ref to the loader and look it up at each press, so a press
    // with no loader does nothing.
    engine::Ref<CalendarDataLoader> loader = _calendarDataLaoder;
    if (engine::GameObject* right = _rightArrowButton.Get())
        if (engine::Button* button = right->GetComponent<engine::Button>())
            subscriptions_.Add(button->onClick, [loader] {
                if (CalendarDataLoader* l = loader.Get()) l->LoadNextMonth();
            });
    if (engine::GameObject* left = _leftArrowButton.Get())
        if (engine::Button* button = left->GetComponent<engine::Button>())
            subscriptions_.Add(button->onClick, [loader] {
                if (CalendarDataLoader* l = loader.Get()) l->LoadPrevouseMonth();
            });
}

void MonthSelectorManager::OnDisable() { subscriptions_.Clear(); }

void MonthSelectorManager::MontDidLoad() {
    CalendarDataLoader* loader = _calendarDataLaoder.Get();
    // Without a loader the arrows stay as they are.
    if (!loader) return;
    if (engine::GameObject* right = _rightArrowButton.Get()) right->SetActive(loader->CanGetNextMonth());
    if (engine::GameObject* left = _leftArrowButton.Get()) left->SetActive(loader->CanGetPrevousMonth());
}
