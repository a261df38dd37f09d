#pragma once
// What the event system talks to, and the base of buttons, toggles and input
// fields: interactable or not, with a colour tint on a target graphic for the
// normal, pressed and disabled states.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct PointerEvent {
    Vec2 position;       // screen pixels
    Vec2 pressPosition;
    Vec2 delta;          // since the previous event
};

// Components that take pointer events from the EventSystem.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

enum class SelectableTransition { None, ColorTint };

class Selectable : public Component, public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable and not inside a group that forbids it.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* g);
    SelectableTransition transition() const { return transition_; }
    void SetTransition(SelectableTransition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    bool pressed() const { return pressed_; }

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    void ApplyState();

private:
    Ref<Graphic> target_;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
