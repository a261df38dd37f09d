#pragma once
// An on/off switch: a coloured track (green on, red off) with an "on" and an
// "off" picture, one of them shown. A click (ToggleSwitch) flips it and then
// reports it through SwitchEventsManager; Switch(on) only shows a state.
// Listeners tell switches apart by the object's name (its tag).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class GameObject;
}  // namespace engine

class SwitchButton final : public engine::Component {
public:
    static constexpr engine::Color kOnColor{57.0f / 255, 181.0f / 255, 74.0f / 255, 1};
    static constexpr engine::Color kOffColor{193.0f / 255, 39.0f / 255, 45.0f / 255, 1};

    engine::Ref<engine::Image> imageBackgrund;
    engine::Ref<engine::GameObject> imageStatusOff;
    engine::Ref<engine::GameObject> imageStatusOn;
    // Clicked to toggle; the Button on this object when none is given.
    engine::Ref<engine::Button> button;

    bool isOn() const { return isOn_; }
    void Switch(bool on);
    void ToggleSwitch();

    // The object's name: "musicSwitch", "soundSwitch", "switchVibration".
    const std::string& Tag() const;

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;

private:
    bool isOn_ = false;
};
