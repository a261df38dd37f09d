#pragma once
// The arrows beside the month's name: each shows only when its step is
// allowed, and pressing it loads the previous or next month.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class GameObject;
}
class CalendarDataLoader;

class MonthSelectorManager : public engine::Component {
public:
    engine::Ref<CalendarDataLoader> _calendarDataLaoder;
    engine::Ref<engine::GameObject> _rightArrowButton, _leftArrowButton;

    void MontDidLoad();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions_;
};
