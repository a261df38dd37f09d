#include "ui/popups/PopupEvents.h"

#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

engine::Event<Popup&, bool> PopupEvents::OnClosePopupEvent;
engine::Event<Popup&> PopupEvents::OnConfirmTappedPopupEvent;
engine::Event<Popup&> PopupEvents::OnUndoTappedPopupEvent;
engine::Event<> PopupEvents::OnAllPopuRemovedFromStack;

void PopupEvents::ClosePopup(Popup& popup, bool destroy) { OnClosePopupEvent.Raise(popup, destroy); }

// The open's own callback hears an answer before the routers do, so that a
// router closing the popup cannot make its Closed arrive ahead of the answer.
// (Only a popup destroyed on the spot by the callback is not raised at all.)
void PopupEvents::ConfirmTappedPopup(Popup& popup) {
    const engine::Ref<Popup> alive(&popup);
    popup.ReportAnswer(PopupResult::Confirmed);
    if (alive) OnConfirmTappedPopupEvent.Raise(popup);
}

void PopupEvents::UndoTappedPopup(Popup& popup) {
    const engine::Ref<Popup> alive(&popup);
    popup.ReportAnswer(PopupResult::Undone);
    if (alive) OnUndoTappedPopupEvent.Raise(popup);
}

void PopupEvents::AllPopupsRemovedFromStack() { OnAllPopuRemovedFromStack.Raise(); }
