#pragma once
// The back key (Escape on the desktop). With a popup open it closes the top
// one (kept, not destroyed), except the popups that must not be cut short:
// the win popup, the category unlock, the match result (its reward is not
// collected yet), the matchmaking (its wait would keep running) and any popup
// that says so itself (the wheel while it spins). With none open it does what
// the screen asks (`action`): ask before leaving a level, ask before leaving
// the game, or go home. A second press on an open question closes it.
//
// Its answers: confirm of "PopupQuit" quits; any undo closes the popup that
// answered; a close notification closes the popup that sent it.
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

class Popup;

class BackButton final : public engine::Component {
public:
    enum class Action { AskToLeaveLevel, AskToQuitGame, GoHome };
    static constexpr float kHomeSeconds = 1.0f;

    Action action = Action::AskToLeaveLevel;

    void BackPressed();
    void OnConfirmedGenericPopup(Popup& popup);
    void OnUndoGenericPopup(Popup& popup);
    void OnClosePopupEvent(Popup& popup, bool destroy);

    // The popups the back key leaves alone, by name.
    static bool KeptFromBackKey(const Popup& popup);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Subscriptions answers_;
};
