/*
 * Sends a button press and the Escape key to one exit, which starts the transition to the
 * destination; the button is listened to only while the component is enabled.
 */
#include "calendar/CalendarBackButton.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "ui/animations/ScreenTranstion.h"

void CalendarBackButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
}

void CalendarBackButton::OnEnable() {
    if (engine::Button* pressed = button.Get()) onPress_ = engine::Subscription(pressed->onClick, [this] { Leave(); });
}

void CalendarBackButton::OnDisable() { onPress_.Reset(); }

void CalendarBackButton::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) Leave();
}

void CalendarBackButton::Leave() {
    // Nothing resets leaving_, so repeated presses during the transition are ignored.
    if (leaving_ || destination.empty()) return;
    leaving_ = true;
    ScreenTranstion::PerformTransition(destination, kTransitionSeconds);
}
