// The "SafeArea" child follows notches; screen changes are announced once.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ScreenFixture.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Display;
using engine::SafeAreaInsets;
using engine::ScreenOrientation;
using engine::Vec2;

// Exercises CanvasHelper, which fits a "SafeArea" child to the display's safe area and watches the
// screen for changes. Tests change Display, run a frame, then read the child's anchors, the
// recorded screen values and a count of raised events. The event, the list of helpers and the last
// seen screen are static, shared by all canvases, so several tests use two helpers to show that a
// change is announced once. The fixture clears the last seen screen around each test.
class SafeAreaTest : public screentest::ScreenTest {
protected:
    // A canvas root with a stretched "SafeArea" child and its helper.
    CanvasHelper& HelperWithSafeArea(engine::GameObject& canvasObject) {
        // The child has to exist before the helper is added: the tests expect the area to be
        // applied straight after AddComponent, with no frame in between.
        engine::GameObject& area = canvasObject.AddChild("SafeArea");
        area.transform().Stretch();
        return canvasObject.AddComponent<CanvasHelper>();
    }
    // A second root object in the scene, not a child of Root(), so its helper can be hidden or
    // destroyed without touching the main canvas.
    engine::GameObject& SecondCanvas() {
        engine::GameObject& o = engine::SceneManager::Instance().ActiveScene()->CreateObject("PopupCanvas");
        o.AddComponent<engine::Canvas>();
        o.AddComponent<engine::CanvasScaler>();
        return o;
    }
};

struct NotchCase {
    const char* name;
    int width, height;
    // In the order left, top, right, bottom.
    SafeAreaInsets insets;
    // Fractions of the screen measured from the bottom-left, so the bottom inset moves anchorMin.y
    // and the top inset moves anchorMax.y.
    Vec2 anchorMin, anchorMax;
    engine::PixelRect onScreen;  // pixels from the top-left
};
void PrintTo(const NotchCase& c, std::ostream* out) { *out << c.name; }

class NotchTest : public SafeAreaTest, public ::testing::WithParamInterface<NotchCase> {};

TEST_P(NotchTest, AnchorsSafeAreaInsideTheInsets) {
    const NotchCase& c = GetParam();
    Screen(c.width, c.height, Display::kDefaultDpi, c.insets);
    CanvasHelper& helper = HelperWithSafeArea(Root());
    ASSERT_TRUE(helper.SafeAreaApplied());
    engine::RectTransform& area = *helper.SafeAreaTransform();
    engine::testing::ExpectNear(area.anchorMin(), c.anchorMin, 1e-5f);
    engine::testing::ExpectNear(area.anchorMax(), c.anchorMax, 1e-5f);
    // Also checks the resulting rectangle in pixels. Its y runs down from the top, so here the top
    // inset appears as y and not the bottom one.
    const engine::PixelRect r = engine::ui::ScreenRect(area.gameObject());
    EXPECT_NEAR(r.x, c.onScreen.x, 0.05f);
    EXPECT_NEAR(r.y, c.onScreen.y, 0.05f);
    EXPECT_NEAR(r.width, c.onScreen.width, 0.05f);
    EXPECT_NEAR(r.height, c.onScreen.height, 0.05f);
}

// NotchAndHomeBar: 60 / 2400 = 0.025 at the bottom and 1 - 120 / 2400 = 0.95 at the top, leaving
// 2400 - 120 - 60 = 2220 pixels of height.
INSTANTIATE_TEST_SUITE_P(
    Screens, NotchTest,
    ::testing::Values(
        NotchCase{"WholeScreen", 1080, 1920, {}, {0, 0}, {1, 1}, {0, 0, 1080, 1920}},
        NotchCase{"NotchAndHomeBar", 1080, 2400, {0, 120, 0, 60}, {0, 0.025f}, {1, 0.95f}, {0, 120, 1080, 2220}},
        NotchCase{"NotchOnlyAtTop", 1170, 2532, {0, 141, 0, 0}, {0, 0}, {1, (2532.f - 141) / 2532}, {0, 141, 1170, 2391}},
        NotchCase{"LandscapeNotchOnTheLeft", 2400, 1080, {120, 0, 0, 48}, {0.05f, 48.f / 1080}, {1, 1}, {120, 0, 2280, 1032}},
        NotchCase{"RoundedCornersAllRound", 1000, 2000, {20, 40, 30, 50}, {0.02f, 0.025f}, {0.97f, 0.98f}, {20, 40, 950, 1910}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeAreaTest, CanvasWithoutSafeAreaChildIsLeftAlone) {
    CanvasHelper& helper = Root().AddComponent<CanvasHelper>();
    EXPECT_FALSE(helper.SafeAreaApplied());
    EXPECT_EQ(helper.SafeAreaTransform(), nullptr);
    // A later frame must not apply anything either, since there is still no child to anchor.
    Frame();
    EXPECT_FALSE(helper.SafeAreaApplied());
}

// The popup object is created without a Canvas; adding the helper is enough to give it one.
TEST_F(SafeAreaTest, HelperBringsItsOwnCanvasWhenTheObjectHasNone) {
    engine::GameObject& popup = Root().AddChild("Popup");
    CanvasHelper& helper = HelperWithSafeArea(popup);
    EXPECT_NE(popup.GetComponent<engine::Canvas>(), nullptr);
    EXPECT_TRUE(helper.SafeAreaApplied());
}

TEST_F(SafeAreaTest, ResizedWindowKeepsItsSimulatedNotch) {
    Screen(1080, 1920, Display::kDefaultDpi, SafeAreaInsets{0, 100, 0, 50});
    CanvasHelper& main = HelperWithSafeArea(Root());
    CanvasHelper& popup = HelperWithSafeArea(SecondCanvas());
    // Declared before the subscription, whose callback holds a reference to it, so the counter
    // outlives the callback.
    int raised = 0;
    engine::Subscription counting(CanvasHelper::OnResolutionOrOrientationChanged, [&] { ++raised; });

    // Only the size is given; the insets of 100 and 50 pixels stay, so the safe area becomes 2400
    // - 150 = 2250 high, starting at 50.
    Display::SetSize(1080, 2400);
    Frame();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Display::safeArea(), (engine::Rect{0, 50, 1080, 2250}));
    // One event, yet both canvases must be re-anchored.
    for (CanvasHelper* helper : {&main, &popup}) {
        engine::testing::ExpectNear(helper->SafeAreaTransform()->anchorMin(), {0, 50.f / 2400}, 1e-5f);
        engine::testing::ExpectNear(helper->SafeAreaTransform()->anchorMax(), {1, 2300.f / 2400}, 1e-5f);
    }
    // A second frame on an unchanged screen must stay silent.
    Frame();
    EXPECT_EQ(raised, 1);
}

TEST_F(SafeAreaTest, NewSafeAreaReanchorsWithoutAnnouncingAScreenChange) {
    CanvasHelper& helper = HelperWithSafeArea(Root());
    int raised = 0;
    engine::Subscription counting(CanvasHelper::OnResolutionOrOrientationChanged, [&] { ++raised; });
    // The size and orientation are untouched, so the anchors move and the new area is recorded,
    // but listeners hear nothing.
    Display::SetSafeAreaInsets({0, 96, 0, 0});
    Frame();
    EXPECT_EQ(raised, 0);
    EXPECT_NEAR(helper.SafeAreaTransform()->anchorMax().y, (1920.f - 96) / 1920, 1e-5f);
    EXPECT_EQ(CanvasHelper::LastSafeArea(), Display::safeArea());
}

struct ChangeCase {
    const char* name;
    // Orientation counts only when this is set; otherwise a change of size is the sole trigger.
    bool mobile;
    std::function<void()> change;  // what happens to the screen within one frame
    int raised;
    // What LastResolution must hold afterwards, also when no event was raised.
    Vec2 recordedSize;
};
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class ScreenChangeTest : public SafeAreaTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ScreenChangeTest, RaisesTheEventOncePerChange) {
    const ChangeCase& c = GetParam();
    Display::SetMobilePlatform(c.mobile);
    // Two canvases with helpers: still one watcher, one event.
    HelperWithSafeArea(Root());
    HelperWithSafeArea(SecondCanvas());
    int raised = 0;
    engine::Subscription counting(CanvasHelper::OnResolutionOrOrientationChanged, [&] { ++raised; });
    // Lets the helpers settle, so that events counted later come from the change alone.
    Frame();
    ASSERT_EQ(raised, 0) << "nothing changed yet";

    c.change();
    Frame();
    // The extra frame would expose a change that is announced again on every frame.
    Frame();
    EXPECT_EQ(raised, c.raised);
    EXPECT_EQ(CanvasHelper::LastResolution(), c.recordedSize);
}

// A turn reaches the display as two changes, orientation and size, which must add up to one event.
const auto kTurnToLandscape = [] {
    Display::SetOrientation(ScreenOrientation::LandscapeLeft);
    Display::SetSize(1920, 1080);
};

// The screen is compared once per frame with the last recorded one. Two resizes within a frame
// therefore count as one, and a resize that is undone before the frame counts as none.
INSTANTIATE_TEST_SUITE_P(
    Changes, ScreenChangeTest,
    ::testing::Values(
        ChangeCase{"Nothing", false, [] {}, 0, {1080, 1920}},
        ChangeCase{"WindowResized", false, [] { Display::SetSize(1200, 1920); }, 1, {1200, 1920}},
        ChangeCase{"ResizedTwiceInOneFrame", false, [] { Display::SetSize(1200, 1920); Display::SetSize(900, 1600); }, 1, {900, 1600}},
        ChangeCase{"ResizedAndBackInOneFrame", false, [] { Display::SetSize(1200, 1920); Display::SetSize(1080, 1920); }, 0, {1080, 1920}},
        // The turn records the new size, so the size check of the same frame finds nothing new.
        ChangeCase{"PhoneTurnedWithNewSize", true, kTurnToLandscape, 1, {1920, 1080}},
        ChangeCase{"PhoneTurnedUpsideDown", true, [] { Display::SetOrientation(ScreenOrientation::PortraitUpsideDown); }, 1, {1080, 1920}},
        // A desktop has no turns: only the size counts.
        ChangeCase{"DesktopTurnIgnored", false, [] { Display::SetOrientation(ScreenOrientation::LandscapeLeft); }, 0, {1080, 1920}},
        ChangeCase{"DesktopWindowTurnedOnItsSide", false, [] { Display::SetSize(1920, 1080); }, 1, {1920, 1080}},
        ChangeCase{"SafeAreaOnly", true, [] { Display::SetSafeAreaInsets({0, 80, 0, 0}); }, 0, {1080, 1920}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeAreaTest, LaterTurnAfterATurnRaisesAgain) {
    Display::SetMobilePlatform(true);
    HelperWithSafeArea(Root());
    int raised = 0;
    engine::Subscription counting(CanvasHelper::OnResolutionOrOrientationChanged, [&] { ++raised; });
    kTurnToLandscape();
    Frame();
    // Turning back is noticed only if the first turn was recorded as the new state to compare
    // with.
    Display::SetOrientation(ScreenOrientation::Portrait);
    Display::SetSize(1080, 1920);
    Frame();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(CanvasHelper::LastOrientation(), ScreenOrientation::Portrait);
}

TEST_F(SafeAreaTest, AnInactiveFirstHelperDoesNotLeaveTheScreenUnwatched) {
    engine::GameObject& hidden = SecondCanvas();
    // Added first, so this helper heads the list; once it is hidden, the other one has to do the
    // watching.
    HelperWithSafeArea(hidden);
    CanvasHelper& shown = HelperWithSafeArea(Root());
    hidden.SetActive(false);
    int raised = 0;
    engine::Subscription counting(CanvasHelper::OnResolutionOrOrientationChanged, [&] { ++raised; });
    Display::SetSafeAreaInsets({0, 0, 0, 64});
    Display::SetSize(1200, 2000);
    Frame();
    EXPECT_EQ(raised, 1);
    // The 64-pixel bottom inset is kept through the resize: 64 / 2000 = 0.032.
    EXPECT_NEAR(shown.SafeAreaTransform()->anchorMin().y, 64.f / 2000, 1e-5f);
}

TEST_F(SafeAreaTest, DestroyedHelpersLeaveTheList) {
    engine::GameObject& popup = SecondCanvas();
    CanvasHelper& first = HelperWithSafeArea(popup);
    CanvasHelper& second = HelperWithSafeArea(Root());
    // Helpers are listed in the order they were added.
    ASSERT_EQ(CanvasHelper::Helpers(), (std::vector<CanvasHelper*>{&first, &second}));
    // The removal is checked after the next frame; from then on `first` refers to a destroyed
    // component.
    engine::Destroy(&popup);
    Frame();
    EXPECT_EQ(CanvasHelper::Helpers(), (std::vector<CanvasHelper*>{&second}));
    // The survivor takes over the watching.
    int raised = 0;
    engine::Subscription counting(CanvasHelper::OnResolutionOrOrientationChanged, [&] { ++raised; });
    Display::SetSize(900, 1600);
    Frame();
    EXPECT_EQ(raised, 1);
}

}  // namespace
