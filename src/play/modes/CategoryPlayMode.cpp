#include "play/modes/CategoryPlayMode.h"

#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "progress/Category.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "ui/popups/GenericSingleButton.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupManager.h"

namespace {
constexpr float kCompletedMessageSeconds = 0.7f;
}

void CategoryPlayMode::AfterCompletionAnimation() const { OpenWinPopup(); }

void CategoryPlayMode::NextAfterWin() const {
    const Category* category = GameData::Shared().Modes().currentSelectedCategory();
    if (category && category->LevelCount() > 0 && category->NumbersOfLevelCompleted() >= category->LevelCount()) {
        // The category is finished: its message (routed by its tag) instead of another level.
        PopupManager& popups = PopupManager::Instance();
        popups.CloseCurrentActivePopup(true);
        Popup* opened = popups.OpenPopup(PopupConstants::POPUP_GENERIC_SINGLE_BUTTON,
                                         {.animation = Animation::None, .duration = kCompletedMessageSeconds});
        if (auto* message = dynamic_cast<GenericSingleButton*>(opened))
            message->Configure({.tag = Constants::POPUP_CATEGORY_COMPLETED_TAG,
                                .title = LocalisationManager::GetLocalisedText(
                                    LocalisationKeys::Win::CATEGORY_COMPLETED_TITLE),
                                .description = LocalisationManager::GetLocalisedText(
                                    LocalisationKeys::Win::CATEGORY_COMPLETED_DESC),
                                .confirmationPopup = true,
                                .closeButtonActive = false});
        return;
    }
    FadeToNextScene(Constants::GAME_CATEGORY_SCENE);
}

std::string CategoryPlayMode::LeaveDestination() const { return Constants::CATEGORY_SCENE; }
