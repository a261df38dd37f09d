/*
 * Turns clicks into events for buttons and toggles, ignoring them while the component is inactive
 * or not interactable.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

// The state and graphic change before the event, so listeners see the new state. Setting the same
// value again raises nothing.
void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowGraphic();
    if (notify) onValueChanged.Raise(on);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Describe(nlohmann::json& out) const {
    Selectable::Describe(out);
    out["isOn"] = isOn_;
}

}  // namespace engine
