// Hit testing, touch phases and what the event system makes of them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

namespace engine::testing {
namespace {

// Checks which objects lie under a screen point, how injected touches appear frame by frame, and
// what buttons, a scroll view and an input field make of them. Raycast queries need no frame, but
// touches, keys and text do: they are injected first and take effect in the next Input::BeginFrame
// or fixture Frame. Screen points are pixels with y growing downwards, while canvas positions
// count from the centre with y upwards. At the 1080 x 1920 size used here one canvas unit is one
// pixel, so an object at {-200, 0} has its centre at 340, 960.
std::vector<std::string> NamesAt(Vec2 p) {
    std::vector<std::string> names;
    for (Graphic* g : ui::Raycast(p)) names.push_back(g->gameObject().Name());
    return names;
}

class HitTest : public UiFixture {
protected:
    // Across the screen the panel covers x 340..740, Back 440..640 and Front 490..690. Points in
    // the tests are picked from these spans, so moving or resizing an object here changes what
    // they hit.
    void SetUp() override {
        UiFixture::SetUp();
        // Screen centre is (540, 960). Panel 400x400 around it; two overlapping children.
        panel = &Child(Root(), "Panel", {0, 0}, {400, 400});
        panel->AddComponent<Image>();
        back = &Child(*panel, "Back", {0, 0}, {200, 200});
        back->AddComponent<Image>();
        front = &Child(*panel, "Front", {50, 0}, {200, 200});
        front->AddComponent<Image>();
        label = &Child(*front, "Decoration", {0, 0}, {50, 50});
        label->AddComponent<Image>().SetRaycastTarget(false);
    }
    GameObject *panel, *back, *front, *label;
};

TEST_F(HitTest, ReturnsEveryTargetTopmostFirst) {
    // x 540 lies in both children, 460 in Back only, and 720 is past Front's edge at 690 but still
    // inside the panel's at 740. At 10, 10 there is no target, which gives an empty list and no
    // error.
    EXPECT_EQ(NamesAt({540, 960}), (std::vector<std::string>{"Front", "Back", "Panel"}));
    EXPECT_EQ(NamesAt({460, 960}), (std::vector<std::string>{"Back", "Panel"}));
    EXPECT_EQ(NamesAt({720, 960}), (std::vector<std::string>{"Panel"}));
    EXPECT_TRUE(NamesAt({10, 10}).empty());
}

TEST_F(HitTest, LaterSiblingsAreOnTopUntilReordered) {
    // The first sibling draws first and so ends up below the others. The hit order has to follow
    // the drawing order.
    front->SetAsFirstSibling();
    EXPECT_EQ(NamesAt({540, 960}), (std::vector<std::string>{"Back", "Front", "Panel"}));
}

TEST_F(HitTest, IgnoresInactiveObjectsDisabledGraphicsAndNonTargets) {
    // Each step leaves the earlier ones in force, so the list loses its topmost entry every time
    // until nothing is left.
    front->SetActive(false);
    EXPECT_EQ(NamesAt({540, 960}), (std::vector<std::string>{"Back", "Panel"}));
    back->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(NamesAt({540, 960}), (std::vector<std::string>{"Panel"}));
    // The group is on the panel and covers the panel's own image too, not just its children.
    panel->AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_TRUE(NamesAt({540, 960}).empty());
}

TEST_F(HitTest, FollowsRotationAndScaleAndSkipsCollapsedObjects) {
    // The square's half side is 100, but its half diagonal is 141, so once rotated it reaches the
    // point 135 to the right of its centre at 590.
    front->transform().SetLocalRotation(45);
    // The rotated square's corner direction reaches further along the diagonal than the axis.
    EXPECT_EQ(NamesAt({590 + 135, 960})[0], "Front");
    // Zero scale leaves no area to hit, and such a transform cannot be inverted to bring the point
    // into local space. Front has to be passed over, so Back, which also covers x 590, comes
    // first.
    front->transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(NamesAt({590, 960})[0], "Back");
}

TEST_F(HitTest, MasksClipHits) {
    // The panel now covers x 490..590 while its children keep their size, so Front and Back stick
    // out beyond the mask.
    panel->transform().SetSizeDelta({100, 100});
    panel->AddComponent<RectMask>();
    EXPECT_TRUE(NamesAt({600, 960}).empty());  // inside Front but outside the masking panel
    EXPECT_EQ(NamesAt({560, 960}), (std::vector<std::string>{"Front", "Back", "Panel"}));
}

TEST(TouchPhases, EachPhaseShowsForAtLeastOneFrame) {
    Input::Reset();
    struct Step {
        std::vector<std::pair<TouchPhase, Vec2>> feed;
        int count;
        TouchPhase phase;
        Vec2 position;
    };
    // Each row feeds its events and then runs one frame. Began, Moved and Ended fed together come
    // out over three frames, so a quick tap is not lost, while two moves in a row merge into the
    // later one. A frame without events turns a held touch Stationary, and Canceled keeps the last
    // known position, {9, 5}, instead of its own.
    const Step steps[] = {
        {{{TouchPhase::Began, {10, 10}}, {TouchPhase::Moved, {20, 10}}, {TouchPhase::Ended, {30, 10}}}, 1, TouchPhase::Began, {10, 10}},
        {{}, 1, TouchPhase::Moved, {20, 10}},
        {{}, 1, TouchPhase::Ended, {30, 10}},
        {{}, 0, TouchPhase::Began, {}},
        {{{TouchPhase::Began, {5, 5}}}, 1, TouchPhase::Began, {5, 5}},
        {{}, 1, TouchPhase::Stationary, {5, 5}},
        {{{TouchPhase::Moved, {6, 5}}, {TouchPhase::Moved, {9, 5}}}, 1, TouchPhase::Moved, {9, 5}},
        {{{TouchPhase::Canceled, {}}}, 1, TouchPhase::Canceled, {9, 5}},
        {{{TouchPhase::Moved, {1, 1}}}, 0, TouchPhase::Began, {}},  // a move with no finger down is dropped
    };
    int frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(frame++);
        for (const auto& [phase, p] : s.feed) Input::InjectTouch(phase, p);
        Input::BeginFrame();
        // An assert, because the lines below read touch 0 and need it to exist. In rows with a
        // count of 0 the phase and position are mere fillers, which the next line skips.
        ASSERT_EQ(Input::touchCount(), s.count);
        if (s.count == 0) continue;
        EXPECT_EQ(Input::GetTouch(0).phase, s.phase);
        ExpectNear(Input::GetTouch(0).position, s.position);
    }
}

TEST(TouchPhases, BackKeyAndTextLastOneFrame) {
    Input::Reset();
    Input::InjectBack();
    Input::InjectText("Zoë");
    Input::BeginFrame();
    // The back event is read as the Escape key.
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(Input::inputString(), "Zoë");
    // A frame with no new input clears both, so a key press or typed text is seen by one frame
    // only.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(Input::inputString(), "");
}

// Two buttons side by side: A covers x 240..440 and B 640..840, both y 910..1010. Clicks are
// logged by name, so a test sees which button fired as well as how often.
class ButtonClicks : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        a = MakeButton("A", {-200, 0});
        b = MakeButton("B", {200, 0});
        a->onClick.Subscribe([this] { clicks.push_back("A"); });
        b->onClick.Subscribe([this] { clicks.push_back("B"); });
    }
    Button* MakeButton(const std::string& name, Vec2 at) {
        GameObject& o = Child(Root(), name, at, {200, 100});
        o.AddComponent<Image>();
        Button& button = o.AddComponent<Button>();
        GameObject& caption = Child(o, "Caption", {0, 0}, {100, 50});
        caption.AddComponent<Image>();  // a raycast child still counts as the button
        return &button;
    }
    // Gives each event its own frame, with a move between press and release so that the finger
    // really travels to the second point. The last frame runs without input, so the touch is over
    // before the next case begins.
    void Tap(Vec2 down, Vec2 up) {
        Input::InjectTouch(TouchPhase::Began, down);
        Frame();
        Input::InjectTouch(TouchPhase::Moved, up);
        Frame();
        Input::InjectTouch(TouchPhase::Ended, up);
        Frame();
        Frame();
    }
    Button *a, *b;
    std::vector<std::string> clicks;
};

TEST_F(ButtonClicks, ClickOnlyWhenPressAndReleaseAreOnTheSameButton) {
    // The press at 340, 960 lands on A's caption, which covers 290..390 by 935..985, so the hit
    // has to be passed up to the button that owns it. The two releases away from A and the press
    // that starts outside must give no click.
    struct Case {
        const char* name;
        Vec2 down, up;
        std::vector<std::string> expected;
    } cases[] = {
        {"same button", {340, 960}, {345, 962}, {"A"}},
        {"on its child", {340, 960}, {300, 980}, {"A"}},
        {"press A release B", {340, 960}, {740, 960}, {}},
        {"press outside release A", {540, 300}, {340, 960}, {}},
        {"press A release outside", {340, 960}, {540, 300}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        Tap(c.down, c.up);
        EXPECT_EQ(clicks, c.expected);
        // The pressed state must be dropped wherever the finger was lifted, even when there was no
        // click.
        EXPECT_FALSE(a->pressed());
    }
}

TEST_F(ButtonClicks, NoClickWhenNotInteractable) {
    a->SetInteractable(false);
    Tap({340, 960}, {340, 960});
    // Switched back on so that the second tap is blocked by the canvas group alone.
    a->SetInteractable(true);
    a->gameObject().AddComponent<CanvasGroup>().interactable = false;
    Tap({340, 960}, {340, 960});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonClicks, PressedStateTintsTheTargetGraphic) {
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // With a multiplier of 1 the tint is the pressed colour itself, 0.5, and can be compared
    // directly.
    colors.colorMultiplier = 1;
    a->SetColors(colors);
    Input::InjectTouch(TouchPhase::Began, {340, 960});
    Frame();
    EXPECT_TRUE(a->pressed());
    EXPECT_FLOAT_EQ(a->targetGraphic()->tint().r, 0.5f);
    Input::InjectTouch(TouchPhase::Ended, {340, 960});
    Frame();
    EXPECT_FLOAT_EQ(a->targetGraphic()->tint().r, 1.0f);
    // Without a transition the disabled state must leave the tint alone, so alpha stays at 1.
    a->SetTransition(SelectableTransition::None);
    a->SetInteractable(false);
    EXPECT_FLOAT_EQ(a->targetGraphic()->tint().a, 1.0f);
}

TEST_F(UiFixture, DragOverAButtonInAScrollViewScrollsWithoutClicking) {
    GameObject& view = Child(Root(), "View", {0, 0}, {400, 400});
    view.AddComponent<Image>();
    view.AddComponent<RectMask>();
    GameObject& content = view.AddChild("Content");
    // The content hangs from the view's top edge, its pivot at the top, so its anchored y is the
    // distance scrolled: 0 shows the top, and larger values move it up.
    content.transform().SetAnchors({0, 1}, {1, 1});
    content.transform().SetPivot({0.5f, 1});
    content.transform().SetSizeDelta({0, 1000});
    GameObject& item = Child(content, "Item", {0, -100}, {300, 100});
    item.transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    item.AddComponent<Image>();
    Button& button = item.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(&content.transform());
    scroll.SetHorizontal(false);
    // With inertia the content could go on moving after the release, and the position checked
    // below would depend on how many frames had run.
    scroll.SetInertia(false);
    // Read before the drag, since the item moves with the content. The moves are offsets from this
    // fixed point.
    const Vec2 start = ui::ScreenCenter(item);
    Input::InjectTouch(TouchPhase::Began, start);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        Input::InjectTouch(TouchPhase::Moved, start + Vec2{0, -20.0f * i});
        Frame();
    }
    Input::InjectTouch(TouchPhase::Ended, start + Vec2{0, -200});
    Frame();
    EXPECT_EQ(clicks, 0);
    // The content follows from where the drag began: past the threshold, at the second move (40 px).
    EXPECT_NEAR(content.transform().anchoredPosition().y, 160, 0.5f);
    // Dragging far past the end stops at the content's bottom edge (1000 - 400).
    scroll.ScrollBy({0, 5000});
    EXPECT_NEAR(content.transform().anchoredPosition().y, 600, 0.5f);
    // The other limit: scrolling back too far stops at the content's top, at 0.
    scroll.ScrollBy({0, -9000});
    EXPECT_NEAR(content.transform().anchoredPosition().y, 0, 0.5f);
}

TEST_F(UiFixture, InputFieldTakesTypedTextUpToItsLimitWhileFocused) {
    GameObject& o = Child(Root(), "Field", {0, 0}, {400, 100});
    o.AddComponent<Image>();
    InputField& field = o.AddComponent<InputField>();
    field.SetCharacterLimit(5);
    std::string ended;
    field.onEndEdit.Subscribe([&](const std::string& t) { ended = t; });
    // Nothing has focus yet, so this text must be dropped and not kept for when the field gets it.
    Input::InjectText("ignored");
    Frame();
    EXPECT_EQ(field.text(), "");
    // A press and a release in frames of their own make the tap that gives the field focus.
    Input::InjectTouch(TouchPhase::Began, {540, 960});
    Frame();
    Input::InjectTouch(TouchPhase::Ended, {540, 960});
    Frame();
    ASSERT_TRUE(field.isFocused());
    Input::InjectText("Zoë");
    Frame();
    // Three characters are in, so only two of these five fit. The typed text is cut at the limit,
    // not refused as a whole.
    Input::InjectText("Smith");
    Frame();
    EXPECT_EQ(field.text(), "ZoëSm");  // five characters, not five bytes
    Input::InjectKey(Key::Backspace);
    Frame();
    EXPECT_EQ(field.text(), "ZoëS");
    // Return ends the edit: the field loses focus and hands its final text to onEndEdit.
    Input::InjectKey(Key::Return);
    Frame();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, "ZoëS");
}

}  // namespace
}  // namespace engine::testing
