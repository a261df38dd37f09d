#pragma once
// The home screen's way into the calendar: one press fades to the calendar
// screen (later presses while it fades are ignored).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Button;
}

class CalendarOpenButton : public engine::Component {
public:
    static constexpr float kTransitionSeconds = 0.6f;

    engine::Ref<engine::Button> button;
    std::string calendarScene;

    void Open();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool opening_ = false;
    engine::Subscription onPress_;
};
