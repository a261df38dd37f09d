/*
 * Captions the popup's main button once and routes its tap by the same stored flag, so the caption
 * and the action cannot disagree. Awake finds the button and label and subscribes to the click.
 * Start finds the popup and sets the flag, and the tap then asks that popup either to start the
 * reward or to close.
 */
#include "rewards/HiddenWordPopupContinueButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "progress/GameData.h"
#include "progress/HiddenWordsProgress.h"
#include "rewards/HiddenWordsPopupManager.h"

void HiddenWordPopupContinueButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (!_label) _label = gameObject().GetComponentInChildren<engine::Label>(true);
    if (engine::Button* b = button.Get()) {
        // The handler holds a Ref and checks it at each tap, so a click that comes after the
        // component has gone does nothing.
        const engine::Ref<HiddenWordPopupContinueButton> self(this);
        b->onClick.Subscribe([self] {
            if (HiddenWordPopupContinueButton* c = self.Get(); c && c->isActiveAndEnabled()) c->OnButtonPressed();
        });
    }
}

void HiddenWordPopupContinueButton::Start() {
    if (!_hiddenWordsPopupManager) _hiddenWordsPopupManager = gameObject().GetComponentInParent<HiddenWordsPopupManager>();
    // Read once at start: words found later change neither the caption nor what the tap does.
    _rewardUnloked = hiddenwords::RewardDue(GameData::Shared());
    namespace keys = LocalisationKeys::HiddenWords;
    if (engine::Label* label = _label.Get())
        label->SetText(LocalisationManager::GetLocalisedText(_rewardUnloked ? keys::WIN_POP_GET_BUTTON : keys::CONTINUE_LABEL));
}

void HiddenWordPopupContinueButton::OnButtonPressed() {
    // One answer per popup: a second tap must not start (or pay) the reward again.
    if (_pressed) return;
    _pressed = true;
    if (engine::Button* b = button.Get()) b->SetInteractable(false);
    HiddenWordsPopupManager* popup = _hiddenWordsPopupManager.Get();
    if (!popup) return;
    if (_rewardUnloked)
        popup->SendShowRewardEvent();
    else
        popup->ClosePopupEvent(true);
}
