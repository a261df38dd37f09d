/*
 * Starts scene changes and shows the locked-mode message on behalf of the buttons and popup
 * handlers. GoTo reports whether the fade was started, which callers use to decide if a flag may
 * be set. The message is opened first and filled in afterwards, with a tag that
 * HomePopupEventHandler matches to close it on confirm.
 */
#include "home/HomeNavigation.h"

#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "progress/Constants.h"
#include "ui/animations/ScreenTranstion.h"
#include "ui/popups/GenericSingleButton.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupManager.h"

bool HomeNavigation::GoTo(const std::string& scene, float seconds, std::optional<engine::Color> color) {
    // Checked before the fade begins, so a refused scene leaves the current screen as it is.
    if (!engine::SceneManager::Instance().IsRegistered(scene)) {
        engine::Log::Warning("HomeScene: \"" + scene + "\" is not in this build; staying here");
        return false;
    }
    ScreenTranstion::PerformTransition(scene, seconds, color);
    return true;
}

void HomeNavigation::OpenLockedModePopup(const std::string& description) {
    Popup* opened = PopupManager::Instance().OpenPopup(PopupConstants::POPUP_GENERIC_SINGLE_BUTTON,
                                                       {.animation = Animation::RigtoToLefet, .duration = 0.7f});
    // The cast gives null both when nothing opened and when the popup is of another type, so one
    // test covers both.
    auto* message = dynamic_cast<GenericSingleButton*>(opened);
    if (!message) {
        engine::Log::Error("HomeScene: the locked-mode message did not open");
        return;
    }
    message->Configure({.tag = Constants::POPUP_HOME_CATEGORY_INFO_TAG,
                        .title = LocalisationManager::GetLocalisedText(
                            LocalisationKeys::Home::HOME_CATEGORY_GEN_POPUP_TITLE),
                        .description = description,
                        .closeButtonActive = true});
}
