/*
 * Fills a day cell from its record and turns a press into a calendar event. Init draws the number,
 * stars and completed colour; the press handler, subscribed only between OnEnable and OnDisable,
 * raises the event with the stored day. The cell does not border itself on a press: the month grid
 * does that through SetIsSelected.
 */
#include "calendar/DayViewManager.h"

#include <nlohmann/json.hpp>

#include "calendar/CalendarEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "settings/PelmorUtility.h"

void DayViewManager::Awake() {
    _background = GetComponent<engine::Image>();
    if (!button) button = GetComponent<engine::Button>();
}

void DayViewManager::OnEnable() {
    if (engine::Button* pressed = button.Get())
        onPress_ = engine::Subscription(pressed->onClick, [this] { UserDidSelectDay(); });
}

void DayViewManager::OnDisable() { onPress_.Reset(); }

void DayViewManager::Init(const Day& day) {
    Day_ = day;
    if (engine::Label* label = dayNumberLabel.Get()) label->SetText(std::to_string(day.DayOfTheMonthNumber));
    const int stars = day.NumberOfStars;
    // Stars fill from the left: 2 stars give leftStar and centerStar the yellow picture and leave
    // rightStar as it was. A count outside 1 to kMaxStars changes no picture.
    const engine::Ref<engine::Image> order[] = {leftStar, centerStar, rightStar};
    if (stars >= 1 && stars <= Day::kMaxStars)
        for (int i = 0; i < stars; ++i)
            if (engine::Image* star = order[i].Get()) star->SetSprite(yellowStarImage);
    if (day.IsCompleted())
        if (engine::Image* background = _background.Get())
            background->SetColor(PelmorUtility::SetHexColor(kCompletedColour));
}

void DayViewManager::SetIsSelected(bool selected) {
    _isSelected = selected;
    if (engine::GameObject* border = selectedBorder.Get()) border->SetActive(selected);
}

void DayViewManager::SetUnable() {
    // Nothing clears this flag, so a greyed cell stays so. UserDidSelectDay checks it too, for
    // calls that do not come through the button.
    unable_ = true;
    if (engine::Label* label = gameObject().GetComponentInChildren<engine::Label>()) PelmorUtility::SetAlpha(label, 0.5f);
    for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>()) PelmorUtility::SetAlpha(image, 0.5f);
    if (engine::Button* pressed = button.Get()) pressed->SetInteractable(false);
}

void DayViewManager::UserDidSelectDay() {
    if (unable_) return;
    CalendarEventManager::CallUserDidSelectDay(Day_);
}

void DayViewManager::Describe(nlohmann::json& out) const {
    out["day"] = Day_.DayOfTheMonthNumber;
    out["stars"] = Day_.NumberOfStars;
    out["selected"] = _isSelected;
    if (unable_) out["unable"] = true;
}
