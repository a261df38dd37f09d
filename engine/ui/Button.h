#pragma once
// A button: raises onClick when pressed and released on it while interactable.
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;
    void OnPointerClick(const PointerEvent&) override;
    // Clicks as a tap would (automation and tests).
    void Press();
};

// An on/off switch; `graphic` (a check mark) shows while on.
class Toggle : public Selectable {
public:
    bool isOn() const { return isOn_; }
    // Sets the state; raises onValueChanged when it changes (unless told not to).
    void SetIsOn(bool on, bool notify = true);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);
    Event<bool> onValueChanged;

    void OnPointerClick(const PointerEvent&) override;
    void Describe(nlohmann::json& out) const override;

protected:
    void OnEnable() override;

private:
    void ShowGraphic();
    Ref<Graphic> graphic_;
    bool isOn_ = false;
};

}  // namespace engine
