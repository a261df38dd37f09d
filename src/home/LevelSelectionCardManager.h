#pragma once
// One card of the category list: the category's icon, name, progress
// ("completed/levels"), a ribbon once it is completed, and its price while it
// is locked. Its play button selects the category, saves the player record and
// fades (1 s, white) into the category's level; a locked category plays too
// (its first levels are free, the unlock offer opens inside it). The button
// answers once: a second tap during the fade starts nothing more.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine
class Category;

class LevelSelectionCardManager final : public engine::Component {
public:
    static constexpr float kPlaySeconds = 1.0f;

    engine::Ref<engine::GameObject> _ribbonImage;  // shown on a completed category
    engine::Ref<engine::GameObject> _priceSection;
    engine::Ref<engine::Image> _categoryIcon;
    engine::Ref<engine::GameObject> _categoryRibbon;
    engine::Ref<engine::Label> _categoryTitle;
    engine::Ref<engine::Label> _categoryPriceLabel;
    engine::Ref<engine::Label> _categorylevelsCompletedLabel;
    engine::Ref<engine::Button> playButton;
    Category* _categoryData = nullptr;  // a shared record, not owned

    void InitializeCard(Category& category);
    void UsedDidPressThePlayButton();

protected:
    void Awake() override;

private:
    bool pressed_ = false;
};
