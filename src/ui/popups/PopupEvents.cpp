#include "ui/popups/PopupEvents.h"

engine::Event<Popup&, bool> PopupEvents::OnClosePopupEvent;
engine::Event<Popup&> PopupEvents::OnConfirmTappedPopupEvent;
engine::Event<Popup&> PopupEvents::OnUndoTappedPopupEvent;
engine::Event<> PopupEvents::OnAllPopuRemovedFromStack;

void PopupEvents::ClosePopup(Popup& popup, bool destroy) { OnClosePopupEvent.Raise(popup, destroy); }
void PopupEvents::ConfirmTappedPopup(Popup& popup) { OnConfirmTappedPopupEvent.Raise(popup); }
void PopupEvents::UndoTappedPopup(Popup& popup) { OnUndoTappedPopupEvent.Raise(popup); }
void PopupEvents::AllPopupsRemovedFromStack() { OnAllPopuRemovedFromStack.Raise(); }
