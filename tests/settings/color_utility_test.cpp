// Alpha and brightness of on-screen components, the HSV conversion behind
// them, and the interface tween shortcuts.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "settings/ColorHsv.h"
#include "settings/PelmorUtility.h"
#include "support/LogCapture.h"
#include "support/WidgetFixture.h"

namespace {

using engine::Color;
// Empty fixtures that only give the two suites their own names; Child and Frames come from the
// shared base.
class ColorUtility : public widgets_test::WidgetTest {};
class UiTweens : public widgets_test::WidgetTest {};

// Alpha is compared too, so a conversion that drops it fails. The tolerance leaves room for the
// rounding of HSV and tween arithmetic.
void ExpectColor(Color actual, Color expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Hue is a fraction of a full turn, not degrees: blue at 240 degrees is 2/3.
struct HsvCase {
    Color rgb;
    Hsv hsv;
};

TEST(ColorHsv, ConvertsBothWays) {
    // Worked row: {0.5, 0.25, 0} has maximum 0.5 and minimum 0, so the value is 0.5 and the
    // saturation 1. Red leads, so the hue is (0.25 - 0) / 0.5 / 6 = 1/12. When all channels are
    // equal that division has no spread to work with, and hue and saturation are expected to be 0.
    const std::vector<HsvCase> cases{
        {{1, 0, 0}, {0, 1, 1}},
        {{0, 1, 0}, {1 / 3.0f, 1, 1}},
        {{0, 0, 1}, {2 / 3.0f, 1, 1}},
        {{1, 0, 1}, {5 / 6.0f, 1, 1}},      // the last sector wraps the hue
        {{0.5f, 0.25f, 0}, {1 / 12.0f, 1, 0.5f}},
        {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},  // grey: no hue, no saturation
        {{0, 0, 0}, {0, 0, 0}},
        {{1, 1, 1}, {0, 0, 1}},
    };
    for (const HsvCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b);
        const Hsv hsv = ToHsv(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5f);
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5f);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5f);
        // The computed HSV goes back in, not the table's, so this checks the round trip. HSV
        // carries no alpha, and the result is expected to be opaque.
        ExpectColor(FromHsv(hsv), c.rgb.WithAlpha(1));
    }
}

TEST_F(ColorUtility, SetAlphaKeepsTheOtherChannelsOfEveryGraphic) {
    engine::GameObject& o = Child("Graphics");
    std::vector<engine::Graphic*> graphics{&o.AddComponent<engine::Image>(), &Child("Raw").AddComponent<engine::RawImage>(),
                                           &Child("Text").AddComponent<engine::Label>()};
    testsupport::LogCapture log;
    for (engine::Graphic* g : graphics) {
        g->SetColor({0.2f, 0.4f, 0.6f, 1});
        PelmorUtility::SetAlpha(g, 0.25f);
        // Compared exactly: setting alpha must leave the other channels bit for bit as they were,
        // which a detour through HSV could not promise.
        EXPECT_EQ(g->color(), (Color{0.2f, 0.4f, 0.6f, 0.25f})) << g->TypeName();
    }
    EXPECT_TRUE(log.Empty());
}

TEST_F(ColorUtility, BrightnessIsTheValueOfTheColour) {
    auto& image = Child("Image").AddComponent<engine::Image>();
    // The brightness is the largest channel, not a weighted average: {0.2, 0.9, 0.1} gives 0.9.
    // Alpha plays no part, so fully transparent white still gives 1.
    const std::vector<std::pair<Color, float>> cases{
        {{0.2f, 0.9f, 0.1f, 0.5f}, 0.9f}, {{0, 0, 0, 1}, 0}, {{1, 1, 1, 0}, 1}, {{0.3f, 0.3f, 0.3f, 1}, 0.3f}};
    for (const auto& [color, value] : cases) {
        image.SetColor(color);
        EXPECT_FLOAT_EQ(PelmorUtility::GetBrightness(&image), value);
    }
}

TEST_F(ColorUtility, SetBrightnessKeepsHueAndSaturationAndMakesItOpaque) {
    auto& label = Child("Text").AddComponent<engine::Label>();
    struct Case {
        Color start;
        float brightness;
        Color expected;
    };
    // Keeping hue and saturation means scaling all channels by the same factor. {0.2, 0.1, 0.4}
    // has brightness 0.4, so a target of 0.8 doubles it to {0.4, 0.2, 0.8}. The starting alpha is
    // replaced by 1 in every row, and a target above 1 is not clamped.
    const std::vector<Case> cases{
        {{1, 0.5f, 0, 0.3f}, 0.5f, {0.5f, 0.25f, 0, 1}},
        {{0.2f, 0.1f, 0.4f, 1}, 0.8f, {0.4f, 0.2f, 0.8f, 1}},
        {{0.5f, 0.5f, 0.5f, 0.5f}, 2, {2, 2, 2, 1}},   // above 1: brighter than white
        {{0, 0, 0, 0}, 0.6f, {0.6f, 0.6f, 0.6f, 1}},   // black has no hue: grey
        {{0, 1, 0, 1}, 0, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        label.SetColor(c.start);
        PelmorUtility::SetBrightness(&label, c.brightness);
        ExpectColor(label.color(), c.expected);
    }
}

TEST_F(ColorUtility, ColourOperationsOnAComponentWithoutColourLogAndChangeNothing) {
    engine::GameObject& o = Child("Button");
    auto& image = o.AddComponent<engine::Image>();
    auto& button = o.AddComponent<engine::Button>();
    // This image sits on the same object as the button. Its colour is checked at the end, so a
    // call that fell through to a sibling component would show.
    image.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    struct Case {
        std::function<void()> call;
        engine::LogLevel level;
        std::string message;
    };
    // Starts at a value other than -1, so the final check proves that the failed call returned it.
    float brightness = 0;
    // The calls are stored as lambdas so that each runs inside its own log capture. Messages are
    // compared whole, so a change to the logged wording has to be made here as well.
    const std::vector<Case> cases{
        {[&] { PelmorUtility::SetAlpha(&button, 1); }, engine::LogLevel::Warning,
         "Can't set alpha to obect of type Button because it does not have the attribute color!"},
        {[&] { brightness = PelmorUtility::GetBrightness(&button); }, engine::LogLevel::Error,
         "Can't get Brightness of obect of type Button because it does not have the attribute color!"},
        {[&] { PelmorUtility::SetBrightness(&o.transform(), 1); }, engine::LogLevel::Warning,
         "Can't set Brightness to obect of type RectTransform because it does not have the attribute color!"},
        {[&] { PelmorUtility::SetAlpha(nullptr, 1); }, engine::LogLevel::Warning,
         "Can't set alpha to obect of type null because it does not have the attribute color!"},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        c.call();
        // Stops the test on a mismatch, because the next lines read entry 0.
        ASSERT_EQ(log.Entries().size(), 1u) << c.message;
        EXPECT_EQ(log.Entries()[0].level, c.level);
        EXPECT_EQ(log.Entries()[0].text, c.message);
    }
    EXPECT_EQ(brightness, -1);
    EXPECT_EQ(image.color(), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST_F(ColorUtility, HexColoursFeedTheColourOperations) {
    auto& image = Child("Image").AddComponent<engine::Image>();
    image.SetColor(PelmorUtility::SetHexColor("#FF8000"));
    EXPECT_FLOAT_EQ(PelmorUtility::GetBrightness(&image), 1);
    PelmorUtility::SetAlpha(&image, 0.5f);
    ExpectColor(image.color(), {1, 128 / 255.0f, 0, 0.5f});
    // Created only now, so that it sees nothing but the rejected five-digit string.
    testsupport::LogCapture log;
    EXPECT_EQ(PelmorUtility::SetHexColor("#12345"), Color::Clear());
    EXPECT_FALSE(log.Empty());
}

// --- tween shortcuts ---

TEST_F(UiTweens, ReachTheirEndsOnTime) {
    engine::GameObject& o = Child("Tweened");
    auto& image = o.AddComponent<engine::Image>();
    auto& label = Child("Text").AddComponent<engine::Label>();
    auto& group = o.AddComponent<engine::CanvasGroup>();
    image.SetColor({1, 0, 0, 1});
    image.SetType(engine::ImageType::Filled);
    label.SetColor({0.2f, 0.4f, 0.6f, 1});

    namespace Tweens = engine::Tweens;
    // Linear easing puts the halfway value at the plain mean of start and end, which the checks
    // below rely on.
    Tweens::Fade(image, 0, 0.5f).SetEase(engine::Ease::Linear);
    Tweens::ColorTo(label, {1, 1, 1, 0.5f}, 0.5f).SetEase(engine::Ease::Linear);
    Tweens::Fade(group, 0.2f, 0.5f).SetEase(engine::Ease::Linear);
    Tweens::FillAmount(image, 0.25f, 0.5f).SetEase(engine::Ease::Linear);

    // Fifteen frames are half of the 0.5 second duration, at 60 frames a second. The label's red
    // goes from 0.2 to 1 and stands at 0.6; the group's alpha goes from 1 to 0.2 and stands at
    // 0.6; the fill goes from 1 to 0.25 and stands at 0.625.
    Frames(15);
    ExpectColor(image.color(), {1, 0, 0, 0.5f});
    ExpectColor(label.color(), {0.6f, 0.7f, 0.8f, 0.75f});
    EXPECT_NEAR(group.alpha, 0.6f, 1e-4f);
    EXPECT_NEAR(image.fillAmount(), 0.625f, 1e-4f);

    // A fade leaves the colour to others: a change of red mid-fade stays.
    image.SetColor({0, 1, 0, image.color().a});
    // The second half completes every tween. The colours are then compared exactly, since the last
    // step has to land on the end value and not just near it.
    Frames(15);
    EXPECT_EQ(image.color(), (Color{0, 1, 0, 0}));
    EXPECT_EQ(label.color(), (Color{1, 1, 1, 0.5f}));
    EXPECT_FLOAT_EQ(group.alpha, 0.2f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    // Finished tweens must also leave the active list.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UiTweens, DieWithTheirComponent) {
    engine::GameObject& o = Child("Doomed");
    auto& image = o.AddComponent<engine::Image>();
    auto& group = o.AddComponent<engine::CanvasGroup>();
    // One second is far longer than the frames run here, so the tweens are still under way when
    // the object goes and only its destruction can end them.
    engine::Tween fade = engine::Tweens::Fade(image, 0, 1);
    engine::Tween groupFade = engine::Tweens::Fade(group, 0, 1);
    Frames(2);
    engine::Destroy(&o);
    Frames(2);
    // A tween handle tests false once its tween is gone, so code that keeps one can check it
    // before use.
    EXPECT_FALSE(fade);
    EXPECT_FALSE(groupFade);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

}  // namespace
