/*
 * Routes one Escape press either to the popup on top or, with none open, to the screen's own
 * action. Answers come back separately through PopupEvents, so a question opened here is settled
 * later by one of the handlers. Those subscriptions last only while the component is enabled.
 */
#include "home/BackButton.h"

#include <array>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "home/HomeNavigation.h"
#include "progress/Constants.h"
#include "ui/popups/BackQuestions.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupEvents.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr std::array<std::string_view, 4> kKeptByName{
    Constants::POPUP_UNLOCK_CATEGORY,
    Constants::POPUP_WIN,
    Constants::POPUP_VICTORY_MULTI,
    Constants::POPUP_MATCHMAKING,
};

}  // namespace

// The name list is tried first; a popup that is not on it can still refuse through
// ClosesOnBackKey.
bool BackButton::KeptFromBackKey(const Popup& popup) {
    const std::string& name = popup.gameObject().Name();
    for (std::string_view kept : kKeptByName)
        if (name == kept) return true;
    return !popup.ClosesOnBackKey();
}

void BackButton::OnEnable() {
    answers_.Add(PopupEvents::OnConfirmTappedPopupEvent, [this](Popup& popup) { OnConfirmedGenericPopup(popup); });
    answers_.Add(PopupEvents::OnUndoTappedPopupEvent, [this](Popup& popup) { OnUndoGenericPopup(popup); });
    answers_.Add(PopupEvents::OnClosePopupEvent,
                 [this](Popup& popup, bool destroy) { OnClosePopupEvent(popup, destroy); });
}

void BackButton::OnDisable() { answers_.Clear(); }

void BackButton::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) BackPressed();
}

void BackButton::BackPressed() {
    engine::Log::Info("EscPremuto");
    PopupManager& popups = PopupManager::Instance();
    if (Popup* top = popups.CurrentActivePopup()) {
        // A kept popup still uses up the press: the return below runs either way, so the screen's
        // action never starts behind an open popup.
        if (!KeptFromBackKey(*top)) popups.CloseCurrentActivePopup(false);
        return;
    }
    switch (action) {
    case Action::AskToLeaveLevel: BackQuestions::OpenLeaveLevelQuestion(); break;
    case Action::AskToQuitGame: BackQuestions::OpenQuitQuestion(); break;
    case Action::GoHome: HomeNavigation::GoTo(Constants::HOME_SCENE, kHomeSeconds); break;
    }
}

void BackButton::OnConfirmedGenericPopup(Popup& popup) {
    // A confirm from a popup with any other tag has no effect here.
    if (popup.TagGeneric() == Constants::POPUP_QUIT_TAG) engine::Application::Instance().RequestQuit();
}

// Undo passes true for destroy, where the back key passes false.
void BackButton::OnUndoGenericPopup(Popup& popup) { PopupManager::Instance().CloseIfOpen(popup, true); }

void BackButton::OnClosePopupEvent(Popup& popup, bool destroy) { PopupManager::Instance().CloseIfOpen(popup, destroy); }
