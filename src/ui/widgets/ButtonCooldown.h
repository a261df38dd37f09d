#pragma once
// Keeps a button from being tapped twice in quick succession: each click
// makes it non-interactable for `cooldownDuration` seconds. By default the
// button keeps its normal colour meanwhile, so it does not look disabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Button;
}

class ButtonCooldown : public engine::Component {
public:
    // Settings (from the template that carries the button).
    float cooldownDuration = 1;
    bool _removeDisabledColor = true;

    engine::Button* button() const { return _myButton.Get(); }
    bool IsCoolingDown() const { return coolingDown_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ButtonClicked();
    void EndCooldown();

    engine::Ref<engine::Button> _myButton;
    engine::HandlerId clickHandler_ = 0;
    bool coolingDown_ = false;
};
