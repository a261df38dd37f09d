#include "ui/widgets/ButtonCooldown.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace {
constexpr const char* kEndCooldown = "EndCooldown";
}

void ButtonCooldown::Awake() {
    _myButton = GetComponent<engine::Button>();
    engine::Button* button = _myButton.Get();
    if (!button) {
        engine::Log::Error("ButtonCooldown on \"" + gameObject().Path() + "\" has no button to cool down");
        return;
    }
    clickHandler_ = button->onClick.Subscribe([this] { ButtonClicked(); }, this);
}

void ButtonCooldown::Start() {
    engine::Button* button = _myButton.Get();
    if (!button || !_removeDisabledColor) return;
    engine::ColorBlock colors = button->colors();
    colors.disabledColor = colors.normalColor;
    button->SetColors(colors);
}

void ButtonCooldown::OnDestroy() {
    if (engine::Button* button = _myButton.Get()) button->onClick.Unsubscribe(clickHandler_);
}

void ButtonCooldown::ButtonClicked() {
    engine::Button* button = _myButton.Get();
    if (!button) return;
    button->SetInteractable(false);
    coolingDown_ = true;
    // A delayed call rather than a routine: it keeps running while the
    // object is inactive, so a button hidden mid-cooldown (a closed popup)
    // is not left disabled for good.
    CancelInvoke(kEndCooldown);
    Invoke(kEndCooldown, cooldownDuration, [this] { EndCooldown(); });
}

void ButtonCooldown::EndCooldown() {
    coolingDown_ = false;
    if (engine::Button* button = _myButton.Get()) button->SetInteractable(true);
}
