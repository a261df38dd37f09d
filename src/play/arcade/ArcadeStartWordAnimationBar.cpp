/*
 * Waits for the opening animation to end and then begins the countdown, listening only while
 * enabled.
 */
#include "play/arcade/ArcadeStartWordAnimationBar.h"

#include "engine/core/GameObject.h"
#include "events/EventManager.h"
#include "play/arcade/ButtonTimerBehaviour.h"

void ArcadeStartWordAnimationBar::OnEnable() {
    // A timer that was set beforehand is kept; the lookup only fills an empty reference.
    if (!timer) timer = gameObject().GetComponent<ButtonTimerBehaviour>();
    opened_ = engine::Subscription(EventManager::OpenAnimationCompleted, [this] {
        if (ButtonTimerBehaviour* countdown = timer.Get()) countdown->Begin();
    });
}

void ArcadeStartWordAnimationBar::OnDisable() { opened_.Reset(); }
