/*
 * Runs from the calendar's ViewDidAppear event: stars owed for the shown month are launched one
 * after another from the selected cell, and each landing lowers starsGained and raises an event.
 * Here that counter drops only in Landed, so calling a star back or failing to launch it leaves
 * the count untouched. Awake has to fill the data pointers before an event arrives.
 */
#include "calendar/StarUnlockedAnimationManager.h"

#include "calendar/CalendarEventManager.h"
#include "calendar/CalendarGamePlayData.h"
#include "calendar/DayViewManager.h"
#include "calendar/Month.h"
#include "calendar/MontViewManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneLookup.h"
#include "engine/ui/UiSystem.h"
#include "ui/animations/PopAnMoveToPositionAnimation.h"

namespace {
// Invoke and CancelInvoke must use the same name, or waiting launches could not be cancelled.
constexpr const char* kLaunch = "LaunchStar";
}

void StarUnlockedAnimationManager::Awake() {
    _calGameplayData = &CalendarGamePlayData::Shared();
    _month = &Month::Shared();
    if (!monthView) monthView = engine::FindInScene<MontViewManager>(gameObject());
}

void StarUnlockedAnimationManager::OnEnable() {
    subscriptions_.Add(CalendarEventManager::ViewDidAppear, [this] { ViewDidAppear(); });
}

void StarUnlockedAnimationManager::OnDisable() {
    subscriptions_.Clear();
    CallBackStars();
}

void StarUnlockedAnimationManager::ViewDidAppear() {
    // A new grid: the stars in the air left from the cells of the last one.
    CallBackStars();
    const int owed = _calGameplayData->StarsStillToFly(_month->TimeData);
    if (owed < 1) return;
    MontViewManager* view = monthView.Get();
    DayViewManager* cell = view ? view->SelectedCell() : nullptr;
    if (!cell) {
        engine::Log::Error("Calendar: stars were gained but no day is selected to fly them from");
        return;
    }
    // The grid was just built: lay the screen out now so the cell's place is final.
    engine::ui::UpdateLayout();
    // Three owed stars start at 0, 0.3 and 0.6 seconds; the first goes directly, without a timer.
    for (int i = 0; i < owed; ++i) {
        if (i == 0) Launch(i);
        else Invoke(kLaunch, kSecondsBetweenStars * static_cast<float>(i), [this, i] { Launch(i); });
    }
}

void StarUnlockedAnimationManager::Launch(int) {
    engine::GameObject* parent = startPositionTest.Get();
    engine::GameObject* destination = starAnimationEndPosition.Get();
    MontViewManager* view = monthView.Get();
    // Looked up again for each star, because the view or its selected cell may have gone while the
    // launch waited.
    DayViewManager* cell = view ? view->SelectedCell() : nullptr;
    if (!parent || !destination || !cell) return;
    engine::GameObject* star = engine::Prefabs::Instantiate(starTemplate, *parent);
    if (!star) return;  // logged
    star->transform().SetPosition(cell->transform().position());
    star->transform().SetLocalScale({0, 0, 1});
    flying_.emplace_back(star);
    // Without the animation component the star counts as landed at once, so it does not stay owed.
    if (auto* flight = star->GetComponent<PopAnMoveToPositionAnimation>())
        flight->StartPopAndMoveAniamtion(*destination, 0, Direction::NW, [this] { Landed(); });
    else
        Landed();
}

void StarUnlockedAnimationManager::Landed() {
    // Lowered before the event is raised, so listeners already read the new count.
    if (_calGameplayData->starsGained > 0) --_calGameplayData->starsGained;
    CalendarEventManager::CallStarDidMoveToDestination();
}

void StarUnlockedAnimationManager::CallBackStars() {
    CancelInvoke(kLaunch);
    for (const engine::Ref<engine::GameObject>& star : flying_)
        if (engine::GameObject* object = star.Get()) engine::Destroy(object);
    flying_.clear();
}

int StarUnlockedAnimationManager::StarsInFlight() const {
    int n = 0;
    // Landed stars stay in the list until the next call back, so those already destroyed or about
    // to be are passed over.
    for (const engine::Ref<engine::GameObject>& star : flying_)
        if (engine::GameObject* object = star.Get(); object && !object->IsDestroyPending()) ++n;
    return n;
}
