// A cooling button ignores taps until its cooldown has passed.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/WidgetFixture.h"
#include "ui/widgets/ButtonCooldown.h"

namespace {

// Make() builds the button, button->Press() stands for a tap, and clicks counts the taps that got
// through to onClick.
class ButtonCooldownTest : public widgets_test::WidgetTest {
protected:
    // A button with an image, its tap counter and a cooldown, started.
    ButtonCooldown& Make(float seconds = 1, bool removeDisabledColor = true) {
        engine::GameObject& o = Child("Button");
        o.AddComponent<engine::Image>();
        button = &o.AddComponent<engine::Button>();
        engine::ColorBlock colors;
        // Normal and disabled colours differ, so a test can tell whether the disabled one was
        // replaced.
        colors.normalColor = {0.9f, 0.8f, 0.7f, 1};
        colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
        button->SetColors(colors);
        button->onClick.Subscribe([this] { ++clicks; });
        auto& cooldown = o.AddComponent<ButtonCooldown>();
        cooldown.cooldownDuration = seconds;
        cooldown._removeDisabledColor = removeDisabledColor;
        // The duration and the colour flag are set before this frame because Start runs in it.
        Frames(1);  // Start
        return cooldown;
    }

    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonCooldownTest, ASecondTapWithinTheCooldownIsIgnored) {
    ButtonCooldown& cooldown = Make(1);
    button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(cooldown.IsCoolingDown());

    // Half of the one second has passed, so this tap must not count. The next step brings the
    // total to 1.05 s, just past the end.
    App().StepSeconds(0.5);
    button->Press();
    EXPECT_EQ(clicks, 1);

    App().StepSeconds(0.55);
    EXPECT_TRUE(button->interactable());
    button->Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button->interactable());
}

TEST_F(ButtonCooldownTest, TheCooldownLastsItsDuration) {
    Make(0.25f);
    button->Press();
    // At 60 frames a second, 14 frames are 0.233 s, still under 0.25 s. Two more make 0.267 s,
    // which is over.
    Frames(14);
    EXPECT_FALSE(button->interactable());
    Frames(2);
    EXPECT_TRUE(button->interactable());
}

TEST_F(ButtonCooldownTest, ACoolingButtonKeepsItsNormalColourUnlessToldOtherwise) {
    Make(1, true);
    EXPECT_EQ(button->colors().disabledColor, button->colors().normalColor);
    // Make() leaves the pressed colour at its default, so this shows that the other colours are
    // not touched.
    EXPECT_EQ(button->colors().pressedColor, engine::ColorBlock{}.pressedColor);
    button->Press();
    // The press makes the button non-interactable, yet the graphic keeps the normal tint because
    // the disabled colour now equals it.
    EXPECT_EQ(button->targetGraphic()->tint(), (engine::Color{0.9f, 0.8f, 0.7f, 1}));
}

TEST_F(ButtonCooldownTest, TheDisabledColourStaysWhenAsked) {
    Make(1, false);
    EXPECT_EQ(button->colors().disabledColor, (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(ButtonCooldownTest, AButtonHiddenDuringItsCooldownComesBackInteractable) {
    Make(1);
    button->Press();
    button->gameObject().SetActive(false);
    App().StepSeconds(1.1);
    button->gameObject().SetActive(true);
    // No frame runs between showing the button and this check, so it must be ready as soon as it
    // is active again.
    EXPECT_TRUE(button->interactable());
}

TEST_F(ButtonCooldownTest, RemovingTheCooldownStopsIt) {
    ButtonCooldown& cooldown = Make(1);
    engine::Destroy(&cooldown);
    // Destroy takes effect at the end of the frame, so the component is gone before the two
    // presses, and both count.
    Frames(1);
    button->Press();
    button->Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(button->interactable());
}

TEST_F(ButtonCooldownTest, WithoutAButtonItLogs) {
    testsupport::LogCapture log;
    Child("Plain").AddComponent<ButtonCooldown>();
    Frames(2);
    EXPECT_TRUE(log.Has("has no button", engine::LogLevel::Error));
}

}  // namespace
