/*
 * Builds the back key's two questions on one shared popup template, told apart by their tag and
 * texts. Both go through a helper that opens the template by name, checks its type and then
 * configures it, so the popup is already on the manager's stack when its texts arrive. A failed
 * open comes back to the caller as null.
 */
#include "ui/popups/BackQuestions.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "progress/Constants.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupGeneric.h"
#include "ui/popups/PopupManager.h"

namespace {

PopupGeneric* OpenQuestion(PopupGenericOptions options) {
    Popup* opened = PopupManager::Instance().OpenPopup(PopupConstants::POPUP_GENERIC);
    // The cast of a null pointer is null too, so one check covers both a popup that did not open
    // and one of another type.
    auto* question = dynamic_cast<PopupGeneric*>(opened);
    if (!question) {
        engine::Log::Error("BackQuestions: \"PopupGeneric\" did not open as a question popup");
        return nullptr;
    }
    question->Configure(std::move(options));
    return question;
}

}  // namespace

PopupGeneric* BackQuestions::OpenLeaveLevelQuestion() {
    PopupGeneric* question = OpenQuestion({.tag = Constants::POPUP_BACK_HOME_TAG,
                                           .title = LocalisationManager::GetLocalisedText(Constants::QUIT_POP_TITLE),
                                           .description = LocalisationManager::GetLocalisedText(Constants::QUIT_POP_CONTENT),
                                           .confirmationPopup = true,
                                           .closeButtonActive = true});
    // The captions are not part of the options, so they are set on the opened popup, which must
    // exist by here.
    if (!question) return nullptr;
    // Confirm keeps the player in the level, so it reads "No"; undo leaves ("Yes").
    if (engine::Label* stay = question->textButtonConfirm.Get())
        stay->SetText(LocalisationManager::GetLocalisedText(LocalisationKeys::Gameplay::GEN_UNDO_BUTTON));
    if (engine::Label* leave = question->textButtonUndo.Get())
        leave->SetText(LocalisationManager::GetLocalisedText(LocalisationKeys::Gameplay::GEN_CONFIRM_BUTTON));
    return question;
}

PopupGeneric* BackQuestions::OpenQuitQuestion() {
    engine::Log::Info("Lancio popup generic");
    // Button captions are left alone here, so confirm keeps its usual sense, unlike in the
    // leave-level question.
    return OpenQuestion({.tag = Constants::POPUP_QUIT_TAG,
                         .title = LocalisationManager::GetLocalisedText(LocalisationKeys::Home::POPUP_QUIT_TITLE),
                         .description = LocalisationManager::GetLocalisedText(LocalisationKeys::Home::POPUP_QUIT_DESCRIPTION),
                         .confirmationPopup = true,
                         .closeButtonActive = true});
}
