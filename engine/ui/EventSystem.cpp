/*
 * Follows touch 0 through its phases and turns it into press, click and drag calls on
 * PointerHandler components. Both targets are chosen once, when the touch begins, and kept until
 * it ends or a drag takes over. Starting a drag empties the press target, so a touch ends in a
 * click or in the end of a drag, not both. Input must be updated before Process runs.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Raycast.h"

namespace engine {
namespace {
PointerHandler* AsHandler(Component* c) { return dynamic_cast<PointerHandler*>(c); }

// The nearest component from the hit object upwards that handles presses or drags.
Component* FindHandler(GameObject* object, bool drag) {
    // Press and drag are looked up separately, so a button inside a scroll rect can take the press
    // while the scroll rect takes the drag.
    for (GameObject* o = object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* h = AsHandler(c.get()); h && c->isActiveAndEnabled() && (drag ? h->HandlesDrag() : h->HandlesPress()))
                return c.get();
    return nullptr;
}

GameObject* TopmostHit(Vec2 p) {
    const auto hits = ui::Raycast(p);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}
}  // namespace

EventSystem& EventSystem::current() {
    static EventSystem system;
    return system;
}

// Up to 160 dpi the threshold is 10 pixels; at 480 dpi it is 30.
float EventSystem::dragThreshold() const { return std::max(10.0f, 10.0f * Display::dpi() / 160.0f); }

InputField* EventSystem::focused() const { return dynamic_cast<InputField*>(focused_.Get()); }

void EventSystem::SetFocused(InputField* field) {
    InputField* old = focused();
    // The new focus is stored before the old field is deactivated, so code run by that call
    // already sees it.
    focused_ = field;
    if (old && old != field) old->DeactivateInputField();
}

void EventSystem::Process() {
    if (Input::touchCount() == 0) return;
    const Touch t = Input::GetTouch(0);
    // The delta is taken before lastPosition_ moves on. For a new touch these stored positions are
    // stale, so Began rebuilds the event.
    PointerEvent e{t.position, pressPosition_, t.position - lastPosition_};
    switch (t.phase) {
        case TouchPhase::Began: {
            pressPosition_ = lastPosition_ = t.position;
            e = {t.position, t.position, {}};
            GameObject* hit = TopmostHit(t.position);
            press_ = FindHandler(hit, false);
            drag_ = FindHandler(hit, true);
            dragging_ = false;
            // Pressing the focused field itself keeps its focus.
            if (InputField* f = focused(); f && press_.Get() != f) f->DeactivateInputField();
            if (auto* h = AsHandler(press_.Get())) h->OnPointerDown(e);
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            // Measured from the press position and not from the last frame, so a slow drift adds
            // up to a drag.
            if (!dragging_ && drag_ && (t.position - pressPosition_).Length() >= dragThreshold()) {
                dragging_ = true;
                if (auto* h = AsHandler(press_.Get())) h->OnPointerUp(e);
                press_.Reset();
                if (auto* h = AsHandler(drag_.Get())) h->OnBeginDrag(e);
            }
            // The frame that crosses the threshold sends OnBeginDrag and then OnDrag.
            if (dragging_)
                if (auto* h = AsHandler(drag_.Get())) h->OnDrag(e);
            lastPosition_ = t.position;
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            if (dragging_) {
                if (auto* h = AsHandler(drag_.Get())) h->OnEndDrag(e);
            } else if (Component* pressed = press_.Get()) {
                // The handler is non-null because FindHandler chose this component. OnPointerUp
                // may change things, so press_ is read again before the click.
                AsHandler(pressed)->OnPointerUp(e);
                // A click needs the release over the very component that was pressed.
                if (t.phase == TouchPhase::Ended && press_.Get() && FindHandler(TopmostHit(t.position), false) == pressed)
                    if (auto* h = AsHandler(press_.Get())) h->OnPointerClick(e);
            }
            press_.Reset();
            drag_.Reset();
            dragging_ = false;
            break;
        }
    }
}

void EventSystem::Reset() {
    // Targets are dropped without an OnPointerUp or OnEndDrag call.
    press_.Reset();
    drag_.Reset();
    focused_.Reset();
    dragging_ = false;
}

}  // namespace engine
