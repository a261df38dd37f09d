#pragma once
// One day cell of the month grid: its number, up to three earned stars, a
// border while selected and a pale green face once completed. Pressing it
// raises UserDidSelectDay with its day.
#include <cstdint>
#include <string>

#include "calendar/Day.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class DayViewManager : public engine::Component {
public:
    // The background colour of a day with three stars.
    static constexpr const char* kCompletedColour = "#C4DFAA";

    engine::Ref<engine::Label> dayNumberLabel;
    engine::Ref<engine::GameObject> selectedBorder;
    engine::Ref<engine::Image> leftStar, centerStar, rightStar;
    // The picture of an earned star.
    engine::Sprite yellowStarImage;
    engine::Ref<engine::Button> button;

    const Day& day() const { return Day_; }
    void Init(const Day& day);

    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);
    // Greyed out and not pressable (a day still to come).
    void SetUnable();
    bool IsUnable() const { return unable_; }

    // The cell's button action.
    void UserDidSelectDay();

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Day Day_;
    engine::Ref<engine::Image> _background;
    bool _isSelected = false;
    bool unable_ = false;
    engine::Subscription onPress_;
};
