/*
 * Turns the interactable flag, the enclosing groups and the pressed flag into one tint on the
 * target graphic. Each setter and pointer handler changes its field first and then calls
 * ApplyState, which works the tint out afresh, so no earlier tint has to be undone.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Selectable::Awake() {
    if (!target_) target_ = GetComponent<Graphic>();
    ApplyState();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyState();
}

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    if (!v) pressed_ = false;
    ApplyState();
}

// The walk starts at the object itself, and one enabled group that forbids interaction is enough;
// nothing further down can lift it.
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const GameObject* o = &gameObject(); o; o = o->Parent())
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // The old graphic goes back to white, or it would keep the last state's tint for good.
    if (Graphic* old = target_.Get()) old->SetTint(Color::White());
    target_ = g;
    ApplyState();
}

void Selectable::SetTransition(SelectableTransition t) {
    transition_ = t;
    ApplyState();
}

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    ApplyState();
}

void Selectable::ApplyState() {
    Graphic* g = target_.Get();
    if (!g) return;
    if (transition_ == SelectableTransition::None) {
        g->SetTint(Color::White());
        return;
    }
    // Disabled wins over pressed. The multiplier below scales alpha as well as the colour.
    const Color state = !IsInteractable() ? colors_.disabledColor : pressed_ ? colors_.pressedColor : colors_.normalColor;
    const float k = colors_.colorMultiplier;
    g->SetTint({state.r * k, state.g * k, state.b * k, state.a * k});
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyState();
}

// Not guarded by IsInteractable, so a press still ends if the control was disabled meanwhile.
void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyState();
}

void Selectable::Describe(nlohmann::json& out) const {
    out["interactable"] = interactable_;
    if (pressed_) out["pressed"] = true;
}

}  // namespace engine
