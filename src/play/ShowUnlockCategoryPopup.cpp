#include "play/ShowUnlockCategoryPopup.h"

#include "progress/Category.h"
#include "progress/GameData.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/PopupManager.h"

void ShowUnlockCategoryPopup::Start() { ShowPopupIfNeeded(); }

bool ShowUnlockCategoryPopup::ShowPopupIfNeeded() {
    const Category* category = GameData::Shared().Modes().currentSelectedCategory();
    // At or past the first paid level: a locked category never plays beyond it.
    if (!category || !category->AsksToUnlock()) return false;
    return PopupManager::Instance().OpenPopup(GamePopups::POPUP_UNLOCK_CATEGORY,
                                              {.animation = Animation::RigtoToLefet, .duration = 0.7f}) != nullptr;
}
