/*
 * Fills one category card and starts play from it. Awake binds the button, InitializeCard attaches
 * the record and writes what the card shows, and a press hands that record to
 * CategoryUtility::Select before fading to the game scene. A press without a record does nothing,
 * and a widget that is not set is skipped.
 */
#include "home/LevelSelectionCardManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/HomeNavigation.h"
#include "progress/Category.h"
#include "progress/CategoryUtility.h"
#include "progress/Constants.h"

void LevelSelectionCardManager::Awake() {
    if (!playButton) playButton = GetComponent<engine::Button>();
    if (engine::Button* b = playButton.Get()) {
        // The subscription is not removed here, so it holds a weak handle and checks on each click
        // that the card still exists and is active.
        const engine::Ref<LevelSelectionCardManager> self(this);
        b->onClick.Subscribe([self] {
            if (LevelSelectionCardManager* card = self.Get(); card && card->isActiveAndEnabled())
                card->UsedDidPressThePlayButton();
        });
    }
}

void LevelSelectionCardManager::InitializeCard(Category& category) {
    _categoryData = &category;
    if (engine::Image* icon = _categoryIcon.Get()) icon->SetSprite(engine::Sprite::FromFile(category.CategoryIcon()));
    if (engine::Label* title = _categoryTitle.Get()) title->SetText(category.CategoryName());
    if (engine::Label* price = _categoryPriceLabel.Get()) {
        price->SetText(std::to_string(category.CategoryPrice()));
        price->SetEnabled(!category.IsCategoryUnlocked());
    }
    if (engine::Label* progress = _categorylevelsCompletedLabel.Get())
        progress->SetText(std::to_string(category.NumbersOfLevelCompleted()) + "/" +
                          std::to_string(category.GameLevelsNames().size()));
    // The ribbon picture is only switched on here; on an unfinished category it keeps the state it
    // already had.
    if (category.IsCAtegoryCompletd()) {
        if (engine::GameObject* ribbon = _categoryRibbon.Get()) ribbon->SetActive(true);
        if (engine::GameObject* picture = _ribbonImage.Get()) picture->SetActive(true);
    } else if (engine::GameObject* ribbon = _categoryRibbon.Get()) {
        engine::Destroy(ribbon);
    }
    // Destroying is final: a card once filled for an unlocked category cannot show this section
    // for a locked one later.
    if (category.IsCategoryUnlocked())
        if (engine::GameObject* price = _priceSection.Get()) engine::Destroy(price);
}

void LevelSelectionCardManager::UsedDidPressThePlayButton() {
    if (pressed_ || !_categoryData) return;
    // The selection has to be in place before the fade, so a category that cannot be selected
    // stops the press here.
    if (!CategoryUtility::Select(_categoryData)) {
        engine::Log::Error("CategoryScene: the card's category is not one of the game's");
        return;
    }
    // Set only when the fade started, so after a refused scene the button still answers.
    if (HomeNavigation::GoTo(Constants::GAME_CATEGORY_SCENE, kPlaySeconds, engine::Color::White())) pressed_ = true;
}
