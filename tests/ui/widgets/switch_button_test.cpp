// The on/off switch: what each state shows, and that a click reports the new
// state after the switch shows it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/WidgetFixture.h"
#include "ui/widgets/SwitchButton.h"
#include "ui/widgets/SwitchEventsManager.h"

namespace widgets_test {
namespace {

// The pointers below refer to parts of one scene object built afresh in SetUp, so a test may use
// them only while that object lives.
class SwitchButtonTest : public WidgetTest {
protected:
    // The knobs, the track and the button are created first, then handed to the switch before the
    // single frame runs, so its first update already finds every picture wired.
    void SetUp() override {
        WidgetTest::SetUp();
        engine::GameObject& object = Child("musicSwitch", {0, 0}, {170, 92});
        track = &object.AddComponent<engine::Image>();
        on = &object.AddChild("KnobOn");
        off = &object.AddChild("KnobOff");
        button = &object.AddComponent<engine::Button>();
        switchButton = &object.AddComponent<SwitchButton>();
        switchButton->imageBackgrund = track;
        switchButton->imageStatusOn = on;
        switchButton->imageStatusOff = off;
        Frames(1);
    }
    // Checks the flag, the track colour and both knobs together; exactly one knob may be active,
    // so a switch that showed both or neither fails.
    void ExpectShows(bool isOn) {
        EXPECT_EQ(switchButton->isOn(), isOn);
        EXPECT_EQ(track->color(), isOn ? SwitchButton::kOnColor : SwitchButton::kOffColor);
        EXPECT_EQ(on->activeSelf(), isOn);
        EXPECT_EQ(off->activeSelf(), !isOn);
    }
    engine::Image* track = nullptr;
    engine::GameObject* on = nullptr;
    engine::GameObject* off = nullptr;
    engine::Button* button = nullptr;
    SwitchButton* switchButton = nullptr;
};

TEST_F(SwitchButtonTest, EachStateShowsItsPictureAndColour) {
    // Going on, off and on again covers a change in each direction.
    for (bool state : {true, false, true}) {
        switchButton->Switch(state);
        ExpectShows(state);
    }
    EXPECT_EQ(SwitchButton::kOnColor, engine::Color(57.0f / 255, 181.0f / 255, 74.0f / 255, 1));
    EXPECT_EQ(SwitchButton::kOffColor, engine::Color(193.0f / 255, 39.0f / 255, 45.0f / 255, 1));
}

TEST_F(SwitchButtonTest, AClickFlipsItThenReportsTheNewState) {
    // Sets a known start, so two presses must report true and then false.
    switchButton->Switch(false);
    std::vector<bool> heard;
    engine::Subscriptions listen;
    listen.Add(SwitchEventsManager::OnToggleSwitchEvent, [&](SwitchButton& s) {
        heard.push_back(s.isOn());
        // Checked inside the listener, because only there can it be seen that the colour changed
        // before the event went out.
        EXPECT_EQ(track->color(), s.isOn() ? SwitchButton::kOnColor : SwitchButton::kOffColor) << "already shown";
        EXPECT_EQ(s.Tag(), "musicSwitch");
    });
    button->Press();
    button->Press();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    ExpectShows(false);

    // Switch() alone reports nothing.
    switchButton->Switch(true);
    // This call really changes the state from off to on, yet the count stays at the two reports
    // from the presses.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SwitchButtonTest, ADisabledSwitchIgnoresClicks) {
    switchButton->Switch(true);
    // Only the switch component is disabled, not the button, so Press() still reaches a live
    // button and the switch itself has to ignore it.
    switchButton->SetEnabled(false);
    int heard = 0;
    engine::Subscriptions listen;
    listen.Add(SwitchEventsManager::OnToggleSwitchEvent, [&](SwitchButton&) { ++heard; });
    button->Press();
    EXPECT_EQ(heard, 0);
    ExpectShows(true);
}

}  // namespace
}  // namespace widgets_test
