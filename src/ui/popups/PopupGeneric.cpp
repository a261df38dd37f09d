/*
 * Fills the question popup from its options and turns button taps into answers and close requests.
 * Awake ties each button to its handler; Configure sets the two auto-close flags, which the
 * confirm and undo handlers read at each tap. With a flag set, the handler reports the answer and
 * asks for the close itself; otherwise it raises the event through PopupEvents and the popup stays
 * open until a listener closes it.
 */
#include "ui/popups/PopupGeneric.h"

#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "locale/PopupLocalisationKeys.h"
#include "ui/popups/PopupEvents.h"
#include "ui/popups/PopupTexts.h"

void PopupGeneric::Awake() {
    // The buttons are children of the popup and go first when it is destroyed,
    // so their events are never unsubscribed from here; the handlers hold a
    // weak handle in case the popup component goes alone.
    const engine::Ref<PopupGeneric> self(this);
    // A template may leave out a button; its reference is then null and nothing is bound.
    const auto bind = [&](const engine::Ref<engine::Button>& button, void (PopupGeneric::*handler)()) {
        if (engine::Button* b = button.Get())
            b->onClick.Subscribe([self, handler] {
                if (PopupGeneric* popup = self.Get()) (popup->*handler)();
            });
    };
    bind(buttonConfirm, &PopupGeneric::OnConfirmTapped);
    bind(buttonUndo, &PopupGeneric::OnUndoTapped);
    bind(buttonClose, &PopupGeneric::OnCloseTapped);
}

void PopupGeneric::SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}

void PopupGeneric::Show(const engine::Ref<engine::Button>& button, bool visible) {
    if (engine::Button* b = button.Get()) b->gameObject().SetActive(visible);
}

// Every flag and button state is written anew, so a popup kept and configured again carries
// nothing over from its last question.
void PopupGeneric::Configure(PopupGenericOptions options) {
    SetTagGeneric(std::move(options.tag));
    SetText(textTitle, std::move(options.title));
    SetText(textDescription, std::move(options.description));
    SetText(textButtonUndo, PopupLocalisedText(PopupLocalisationKeys::UNDO));
    SetText(textButtonConfirm, PopupLocalisedText(PopupLocalisationKeys::CONFIRM));
    Show(buttonConfirm, true);
    // Without confirmationPopup the popup is a plain notice with confirm alone.
    Show(buttonUndo, options.confirmationPopup);
    _autoCloseOnUndo = options.autoCloseOnUndo;
    _autoCloseOnConfirm = options.autoCloseOnConfirm;
    Show(buttonClose, options.closeButtonActive);
}

void PopupGeneric::OnConfirmTapped() {
    SoundManager::Instance().PlaySFX(SoundManager::Effect::GenericButton);
    if (_autoCloseOnConfirm) {
        // The answer goes before the close: a popup with no opening tween finishes closing inside
        // ClosePopupEvent, which takes the callback away, and Confirmed would then reach nobody.
        ReportAnswer(PopupResult::Confirmed);
        ClosePopupEvent(true);
        return;
    }
    // This call reports Confirmed to the callback itself; reporting it here as well would deliver
    // it twice.
    PopupEvents::ConfirmTappedPopup(*this);  // stays open: the listener closes it
}

// Works as confirm does, with the answer ahead of the close, but plays no button sound of its own.
void PopupGeneric::OnUndoTapped() {
    if (_autoCloseOnUndo) {
        ReportAnswer(PopupResult::Undone);
        ClosePopupEvent(true);
        return;
    }
    PopupEvents::UndoTappedPopup(*this);
}

// No answer is reported, so the open's callback hears just the Closed that the manager sends when
// the popup leaves the stack.
void PopupGeneric::OnCloseTapped() { ClosePopupEvent(true); }

// Gives an empty string when the template has no such label.
std::string PopupGeneric::TextButtonConfirm() const {
    const engine::Label* l = textButtonConfirm.Get();
    return l ? l->text() : std::string{};
}

std::string PopupGeneric::TextButtonUndo() const {
    const engine::Label* l = textButtonUndo.Get();
    return l ? l->text() : std::string{};
}

void PopupGeneric::Describe(nlohmann::json& out) const {
    // The base writes the tag and animation state first; the flags are added to the same object.
    Popup::Describe(out);
    out["autoCloseOnUndo"] = _autoCloseOnUndo;
    out["autoCloseOnConfirm"] = _autoCloseOnConfirm;
}
