#pragma once
// Leaves the calendar for the home screen: its button, or the back key.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Button;
}

class CalendarBackButton : public engine::Component {
public:
    static constexpr float kTransitionSeconds = 0.6f;

    engine::Ref<engine::Button> button;
    std::string destination;

    void Leave();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool leaving_ = false;
    engine::Subscription onPress_;
};
