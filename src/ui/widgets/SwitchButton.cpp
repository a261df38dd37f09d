/*
 * Shows an on/off state and, on a click, flips it before announcing it.
 */
#include "ui/widgets/SwitchButton.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/widgets/SwitchEventsManager.h"

void SwitchButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (engine::Button* b = button.Get()) {
        // Held as a Ref because the subscription is not undone here: a click after this component
        // is gone finds null and does nothing.
        const engine::Ref<SwitchButton> self(this);
        b->onClick.Subscribe([self] {
            if (SwitchButton* s = self.Get(); s && s->isActiveAndEnabled()) s->ToggleSwitch();
        });
    }
    // Draws the starting state, including one set by an earlier Switch, without raising the event.
    Switch(isOn_);
}

void SwitchButton::Switch(bool on) {
    isOn_ = on;
    if (engine::Image* track = imageBackgrund.Get()) track->SetColor(on ? kOnColor : kOffColor);
    if (engine::GameObject* onPicture = imageStatusOn.Get()) onPicture->SetActive(on);
    if (engine::GameObject* offPicture = imageStatusOff.Get()) offPicture->SetActive(!on);
}

void SwitchButton::ToggleSwitch() {
    Switch(!isOn_);
    SwitchEventsManager::ToggleSwitch(*this);
}

const std::string& SwitchButton::Tag() const { return gameObject().Name(); }

void SwitchButton::Describe(nlohmann::json& out) const { out["isOn"] = isOn_; }
