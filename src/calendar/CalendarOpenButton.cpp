/*
 * Listens to its button only while enabled and turns the first press into a fade to calendarScene.
 */
#include "calendar/CalendarOpenButton.h"

#include "engine/ui/Button.h"
#include "ui/animations/ScreenTranstion.h"

void CalendarOpenButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
}

void CalendarOpenButton::OnEnable() {
    if (engine::Button* pressed = button.Get()) onPress_ = engine::Subscription(pressed->onClick, [this] { Open(); });
}

void CalendarOpenButton::OnDisable() { onPress_.Reset(); }

void CalendarOpenButton::Open() {
    if (opening_ || calendarScene.empty()) return;
    // Set before the transition is requested, so a second press returns above.
    opening_ = true;
    ScreenTranstion::PerformTransition(calendarScene, kTransitionSeconds);
}
