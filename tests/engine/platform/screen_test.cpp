// The desktop stand-ins for a phone's screen: simulated notches that survive
// resizes, orientation from the window's shape, haptics as a picture shake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/platform/Display.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/ScreenShake.h"
#include "engine/render/SdlRenderer.h"
#include "support/LogCapture.h"

namespace {

using engine::Display;
using engine::Rect;
using engine::SafeAreaInsets;

// Display keeps its state statically, so it is reset on both sides of a test: before, against
// leftovers of other suites, and after, to leave none behind.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override { Display::Reset(); }
    void TearDown() override { Display::Reset(); }
};

// Insets are listed left, top, right, bottom, while the rectangle is x, y, width, height measured
// from below. SideNotch shows the conversion: 960 wide with 44 and 20 cut off leaves 896 starting
// at x 44, and 540 high with 21 cut off at the bottom leaves 519 starting at y 21.
struct InsetCase {
    const char* name;
    int width, height;
    SafeAreaInsets insets;
    Rect safeArea;  // from the lower-left corner
};
void PrintTo(const InsetCase& c, std::ostream* out) { *out << c.name; }

class InsetTest : public DisplayTest, public ::testing::WithParamInterface<InsetCase> {};

TEST_P(InsetTest, KeepsTheInsetsAtEverySize) {
    const InsetCase& c = GetParam();
    Display::SetSafeAreaInsets(c.insets);
    int changes = 0;
    // Subscribed after the insets are set, so the count covers only the resize, which must notify
    // once even though it changes both size and safe area.
    engine::Subscription counting(Display::changed(), [&] { ++changes; });
    Display::SetSize(c.width, c.height);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Display::safeArea(), c.safeArea);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, InsetTest,
    ::testing::Values(InsetCase{"NoInsets", 540, 960, {}, {0, 0, 540, 960}},
                      InsetCase{"NotchAndHomeBar", 540, 960, {0, 44, 0, 34}, {0, 34, 540, 882}},
                      InsetCase{"TallerWindow", 540, 1200, {0, 44, 0, 34}, {0, 34, 540, 1122}},
                      InsetCase{"SideNotch", 960, 540, {44, 0, 20, 21}, {44, 21, 896, 519}},
                      // A window smaller than its insets has an empty safe area, never a negative one.
                      InsetCase{"TinyWindow", 50, 60, {40, 40, 40, 40}, {40, 40, 0, 0}},
                      InsetCase{"NegativeInsetsCountAsNone", 540, 960, {-5, -5, -5, -5}, {0, 0, 540, 960}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayTest, FixedSafeAreaStaysFixedAndClearingRestoresTheScreen) {
    Display::SetSafeArea({10, 20, 500, 900});
    Display::SetSize(800, 1000);
    EXPECT_EQ(Display::safeArea(), (Rect{10, 20, 500, 900}));
    // Setting insets replaces the fixed rectangle and applies to the current size at once: 1000
    // high less 100 at the top leaves 900, starting at y 0.
    Display::SetSafeAreaInsets({0, 100, 0, 0});
    EXPECT_EQ(Display::safeArea(), (Rect{0, 0, 800, 900}));
    Display::ClearSafeArea();
    EXPECT_EQ(Display::safeArea(), (Rect{0, 0, 800, 1000}));
}

TEST_F(DisplayTest, SameSizeAgainChangesNothing) {
    Display::SetSize(540, 960, 0);  // an unknown density takes the default
    int changes = 0;
    engine::Subscription counting(Display::changed(), [&] { ++changes; });
    // Density 0 is passed again, so the comparison has to treat it as the density already in use,
    // or the same size would count as a change.
    Display::SetSize(540, 960, 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(DisplayTest, OrientationFollowsTheShapeUntilTheDeviceReportsOne) {
    EXPECT_EQ(Display::orientation(), engine::ScreenOrientation::Portrait);
    Display::SetSize(1920, 1080);
    EXPECT_EQ(Display::orientation(), engine::ScreenOrientation::LandscapeLeft);
    Display::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    // A portrait shape no longer matters while a reported orientation is held; clearing it derives
    // the answer from this size again.
    Display::SetSize(1080, 1920);
    EXPECT_EQ(Display::orientation(), engine::ScreenOrientation::LandscapeRight);
    Display::ClearOrientation();
    EXPECT_EQ(Display::orientation(), engine::ScreenOrientation::Portrait);
}

// Offsets of a shake sampled at 60 frames a second until it ends.
struct Sampled {
    // Largest movement along a single axis, not the length of the offset vector.
    float largest = 0;
    int frames = 0;
};
Sampled Sample(engine::ScreenShake& shake) {
    Sampled s;
    // The frame limit keeps a shake that never ends from hanging the test; it would show up as a
    // wrong frame count instead.
    while (shake.Active() && s.frames < 1000) {
        const engine::Vec2 o = shake.Advance(engine::Application::kFixedStep);
        s.largest = std::max({s.largest, std::abs(o.x), std::abs(o.y)});
        ++s.frames;
    }
    return s;
}

// Expected frames are seconds times 60, so 0.2 s gives 12. A ten-second request is cut to 90
// frames, which is 1.5 s, while zero and NaN durations give none. Strength scales the offset but
// not the duration: at strength 0 the shake still runs its 30 frames without moving anything.
struct ShakeCase {
    const char* name;
    float seconds, strength;
    int frames;       // until it has died away
    float largest;    // at most, pixels
};
void PrintTo(const ShakeCase& c, std::ostream* out) { *out << c.name; }

class ShakeTest : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(ShakeTest, ShakesGentlyForAboutTheRequestedTime) {
    const ShakeCase& c = GetParam();
    engine::ScreenShake shake;
    shake.Start(c.seconds, c.strength);
    const Sampled s = Sample(shake);
    // One frame of tolerance absorbs rounding when the float duration is used up in fixed steps.
    EXPECT_NEAR(s.frames, c.frames, 1);
    EXPECT_LE(s.largest, c.largest);
    if (c.largest > 0) {
        EXPECT_GE(s.largest, 1) << "a shake must be visible";
    }
    // Once the shake has ended, a further step must give exactly zero, or the picture would stay
    // displaced.
    EXPECT_EQ(shake.Advance(engine::Application::kFixedStep), (engine::Vec2{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ShakeTest,
    ::testing::Values(ShakeCase{"Short", 0.2f, 1, 12, engine::ScreenShake::kMaxOffsetPixels},
                      ShakeCase{"HalfStrength", 0.5f, 0.5f, 30, engine::ScreenShake::kMaxOffsetPixels / 2},
                      ShakeCase{"Silent", 0.5f, 0, 30, 0},
                      ShakeCase{"OverlongIsCut", 10, 1, 90, engine::ScreenShake::kMaxOffsetPixels},
                      ShakeCase{"NoTime", 0, 1, 0, 0},
                      ShakeCase{"NotANumber", NAN, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShakeTest, ANewRequestRestartsTheShake) {
    engine::ScreenShake shake;
    shake.Start(0.5f, 1);
    for (int i = 0; i < 20; ++i) shake.Advance(engine::Application::kFixedStep);
    // Twenty of the 30 frames are used up by now. A restart gives 30 again, where ignoring the
    // request would leave 10 and adding the times would give 40.
    shake.Start(0.5f, 1);
    EXPECT_NEAR(Sample(shake).frames, 30, 1);
}

TEST(HeadlessShake, IsOnlyLogged) {
    auto headless = engine::Headless::Create(1080, 1920);
    testsupport::LogCapture log(engine::LogLevel::Debug);
    engine::Haptics::RequestShake(0.3f, 1);
    EXPECT_TRUE(log.Has("shake", engine::LogLevel::Debug));
    // Destroying the backend must also end its listening for shake requests. The log is cleared
    // afterwards, so messages from the teardown itself do not count.
    headless.reset();
    log.Clear();
    engine::Haptics::RequestShake(0.3f, 1);
    EXPECT_TRUE(log.Empty()) << "nobody listens once the backend is gone";
}

TEST(WindowShake, OffsetsThePresentedFrameThenSettles) {
    engine::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    // Frames of a fixed length: the shake is timed by frames, not by how fast
    // this machine happens to turn the loop (the dummy driver presents at once).
    options.fixedStep = engine::Application::kFixedStep;
    auto window = engine::Window::Create(options);
    if (!window) GTEST_SKIP() << "no window under this video driver";
    auto* renderer = dynamic_cast<engine::SdlRenderer*>(&window->renderer());
    ASSERT_NE(renderer, nullptr);
    // Turn returns false once there is nothing left to draw. Reaching that state first keeps the
    // start-up frames out of the count below.
    while (window->Turn(false)) {}  // the first frames, until it idles

    engine::Haptics::RequestShake(0.25f, 1);
    float largest = 0;
    int turns = 0;
    // The request has to wake the idle window, and each turn then advances the shake by one fixed
    // step: 0.25 s at 60 frames a second is 15 turns. The limit of 600 stops a shake that never
    // settles.
    while (window->Turn(false) && turns < 600) {
        const engine::Vec2 o = renderer->frameOffset();
        largest = std::max({largest, std::abs(o.x), std::abs(o.y)});
        ++turns;
    }
    EXPECT_NEAR(turns, 15, 1) << "a quarter of a second of frames";
    EXPECT_GT(largest, 0);
    EXPECT_LE(largest, engine::ScreenShake::kMaxOffsetPixels);
    EXPECT_EQ(renderer->frameOffset(), (engine::Vec2{0, 0})) << "the last frame drawn is still";
    EXPECT_FALSE(window->Turn(false)) << "a settled shake lets the window idle";
    // The window goes first, while the state it used is still in place; then the display and the
    // application singleton are put back for the tests that follow.
    window.reset();
    engine::Display::Reset();
    engine::Application::Instance().SetHeadless(true);
}

}  // namespace
