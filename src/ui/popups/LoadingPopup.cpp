/*
 * Tags the popup on Start and on Configure, and turns its ring a little each frame.
 */
#include "ui/popups/LoadingPopup.h"

#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"

void LoadingPopup::Start() { SetTagGeneric(kTag); }

void LoadingPopup::Configure() { SetTagGeneric(kTag); }

// A frame of 0.02 seconds turns the ring 6 degrees.
void LoadingPopup::Update() {
    if (engine::GameObject* ring = spinner.Get()) {
        engine::RectTransform& t = ring->transform();
        // Clockwise: the angle runs counter-clockwise.
        t.SetLocalRotation(t.localRotation() - kSpinSpeed * engine::Time::deltaTime());
    }
}
