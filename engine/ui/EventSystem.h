#pragma once
// Turns the first touch into pointer events for the interface, once per
// frame after Input:
//   began   the topmost hit picks the press target (the nearest ancestor that
//           takes presses: button, toggle, input field) and the drag target
//           (the nearest scroll rect); the press target gets OnPointerDown;
//   moved   past the drag threshold the drag target takes over: the press is
//           released without a click and drag events follow;
//   ended   OnPointerUp, and OnPointerClick only when the release is over the
//           same press target; a drag gets OnEndDrag;
//   cancelled  OnPointerUp, no click.
// A press anywhere else ends the focus of an input field.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class InputField;

class EventSystem {
public:
    static EventSystem& current();

    // The frame's work, run after Input's in the Input phase.
    void Process();
    void Reset();

    Component* pressTarget() const { return press_.Get(); }
    bool dragging() const { return dragging_; }
    InputField* focused() const;
    void SetFocused(InputField* field);
    // Pixels a touch must travel before it becomes a drag.
    float dragThreshold() const;

private:
    EventSystem() = default;
    Ref<Component> press_;
    Ref<Component> drag_;
    Ref<Component> focused_;
    bool dragging_ = false;
    Vec2 pressPosition_, lastPosition_;
};

}  // namespace engine
