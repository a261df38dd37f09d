#pragma once
// The reward popup's main button: "win_pop_get_button" when the collection
// holds at least the target (it starts the reward), "continue_label"
// otherwise (it closes the popup). It answers the first tap only.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class HiddenWordsPopupManager;

class HiddenWordPopupContinueButton : public engine::Component {
public:
    engine::Ref<engine::Label> _label;  // the caption among its children when none is handed
    engine::Ref<engine::Button> button;  // the Button on this object when none is handed
    engine::Ref<HiddenWordsPopupManager> _hiddenWordsPopupManager;  // the popup it sits in when none is handed

    void OnButtonPressed();
    bool rewardUnloked() const { return _rewardUnloked; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool _rewardUnloked = false;
    bool _pressed = false;
};
