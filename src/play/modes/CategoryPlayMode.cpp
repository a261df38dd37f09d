/*
 * Leads a finished category level to the win popup, and from its next button either back into the
 * category scene or to a closing message. The choice rests on the selected category's own counts,
 * looked up in the shared game data on each call because the mode holds no state. With no category
 * selected, the next button still fades to the category scene and the analytics number is 0.
 */
#include "play/modes/CategoryPlayMode.h"

#include "engine/base/Log.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "play/BackgroundManager.h"
#include "progress/Category.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "ui/popups/GenericSingleButton.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupManager.h"

namespace {

// The finished category's message, with its icon, instead of a next level.
void ShowCategoryCompleted(const Category& category) {
    PopupManager& popups = PopupManager::Instance();
    // Closing comes first; after OpenPopup the same call could close the new message.
    popups.CloseCurrentActivePopup(true);
    // The cast gives null both when no popup was opened and when it is of another type.
    auto* message = dynamic_cast<GenericSingleButton*>(
        popups.OpenPopup(PopupConstants::POPUP_GENERIC_SINGLE_BUTTON, {.animation = Animation::None, .duration = 0.7f}));
    if (!message) return;  // logged by the manager
    constexpr int kIconPixels = 256;
    message->Configure({.tag = Constants::POPUP_CATEGORY_COMPLETED_TAG,
                        .title = LocalisationManager::GetLocalisedText(LocalisationKeys::Win::CATEGORY_COMPLETED_TITLE),
                        .description = LocalisationManager::GetLocalisedText(LocalisationKeys::Win::CATEGORY_COMPLETED_DESC),
                        .confirmationPopup = true,
                        .closeButtonActive = false,
                        .picture = category.CategoryIcon().empty()
                                       ? nullptr
                                       : BackgroundManager::LoadTexture(category.CategoryIcon(), kIconPixels, kIconPixels)});
}

}  // namespace

void CategoryPlayMode::AfterCompletionAnimation() const { OpenWinPopup(); }

void CategoryPlayMode::NextAfterWin() const {
    // The level that finished the first pass through the category ends it with its message.
    const Category* category = GameData::Shared().Modes().currentSelectedCategory();
    // The match is exact: in a category of 20 levels, 19 completed plays on, 20 shows the message,
    // and a count of 21 would play on again. The test above zero keeps an empty category, where 0
    // equals 0, from passing as finished.
    if (category && category->LevelCount() > 0 && category->NumbersOfLevelCompleted() == category->LevelCount()) {
        ShowCategoryCompleted(*category);
        return;
    }
    FadeToNextScene(Constants::GAME_CATEGORY_SCENE);
}

std::string CategoryPlayMode::LeaveDestination() const { return Constants::CATEGORY_SCENE; }

int CategoryPlayMode::AnalyticsLevelNumber() const {
    const Category* category = GameData::Shared().Modes().currentSelectedCategory();
    return category ? category->CurrentLevelIndex() : 0;
}
