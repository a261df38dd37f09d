#include "play/modes/CategoryPlayMode.h"

#include "progress/Category.h"
#include "progress/GameData.h"

#include "progress/Constants.h"

void CategoryPlayMode::AfterCompletionAnimation() const { OpenWinPopup(); }

void CategoryPlayMode::NextAfterWin() const { FadeToNextScene(Constants::GAME_CATEGORY_SCENE); }

std::string CategoryPlayMode::LeaveDestination() const { return Constants::CATEGORY_SCENE; }

int CategoryPlayMode::AnalyticsLevelNumber() const {
    const Category* category = GameData::Shared().Modes().currentSelectedCategory();
    return category ? category->CurrentLevelIndex() : 0;
}
