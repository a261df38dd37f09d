#pragma once
// The popup notifications: a popup asks to be closed, its confirm or undo
// button was tapped, the last popup left the stack. Routers in the scene act
// on the popup's tag. Raising an event nobody listens to does nothing.
// Raising a confirm or undo also tells the popup's open callback, first.
#include <functional>

#include "engine/events/Event.h"

class Popup;

class PopupEvents {
public:
    PopupEvents() = delete;

    using OnClosePopup = std::function<void(Popup& popup, bool destroy)>;
    using OnConfirmTappedPopup = std::function<void(Popup& popup)>;
    using OnUndoTappedPopup = std::function<void(Popup& popup)>;

    static engine::Event<Popup&, bool> OnClosePopupEvent;
    static void ClosePopup(Popup& popup, bool destroy);

    static engine::Event<Popup&> OnConfirmTappedPopupEvent;
    static void ConfirmTappedPopup(Popup& popup);

    static engine::Event<Popup&> OnUndoTappedPopupEvent;
    static void UndoTappedPopup(Popup& popup);

    static engine::Event<> OnAllPopuRemovedFromStack;
    static void AllPopupsRemovedFromStack();
};
