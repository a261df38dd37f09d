/*
 * Turns button clicks into virtual handlers, which announce the popup itself through PopupEvents.
 */
#include "prompts/AnswerPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupEvents.h"

void AnswerPopup::Awake() {
    Configure();
    // The callbacks hold a Ref instead of a bare this, so a click that arrives once the popup is
    // gone or disabled does nothing.
    const engine::Ref<AnswerPopup> self(this);
    if (engine::Button* confirm = buttonConfirm.Get())
        confirm->onClick.Subscribe([self] {
            if (AnswerPopup* popup = self.Get(); popup && popup->isActiveAndEnabled()) popup->OnConfirmTapped();
        });
    if (engine::Button* undo = buttonUndo.Get())
        undo->onClick.Subscribe([self] {
            if (AnswerPopup* popup = self.Get(); popup && popup->isActiveAndEnabled()) popup->OnUndoTapped();
        });
}

void AnswerPopup::OnConfirmTapped() { PopupEvents::ConfirmTappedPopup(*this); }
void AnswerPopup::OnUndoTapped() { PopupEvents::UndoTappedPopup(*this); }
