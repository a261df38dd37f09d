// Scrolling switches off where the content fits.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ScreenFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "support/LogCapture.h"
#include "ui/screen/ScrollViewAutoDisable.h"

namespace {

using Direction = ScrollViewAutoDisable::ScrollDirection;
using engine::Vec2;

// Content() builds the view and its child and leaves the ScrollRect in scroll. Frame() then lets
// the component judge the sizes, and the tests read the two scrolling flags back from scroll.
class ScrollTest : public screentest::ScreenTest {
protected:
    // A 600 x 800 scroll view with a content child of the given size.
    engine::GameObject& Content(Vec2 size, Direction direction) {
        engine::GameObject& view = Child(Root(), "ScrollView", {0, 0}, {600, 800});
        scroll = &view.AddComponent<engine::ScrollRect>();
        engine::GameObject& content = Child(view, "Content", {0, 0}, size);
        scroll->SetContent(&content.transform());
        // The direction is set before the first Frame(), so it is in place when the content is
        // judged.
        content.AddComponent<ScrollViewAutoDisable>().scrollDirection = direction;
        return content;
    }
    // Null until Content() has run, so a test must call that before reading the flags. The view's
    // game object holds the component.
    engine::ScrollRect* scroll = nullptr;
};

// One content size and watched direction against the fixed 600 x 800 view, with the flags expected
// after one frame.
struct ScrollCase {
    const char* name;
    Direction direction;
    Vec2 content;
    bool vertical, horizontal;  // still scrolling afterwards
};
// googletest finds this by argument lookup and prints the case's name on failure instead of the
// raw bytes of the struct.
void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }

class ScrollCaseTest : public ScrollTest, public ::testing::WithParamInterface<ScrollCase> {};

// ShortList traced: 500 is less than the view's 800, so vertical goes off, while horizontal stays
// on because it is not the watched direction.
TEST_P(ScrollCaseTest, SwitchesOffWhereContentFits) {
    const ScrollCase& c = GetParam();
    Content(c.content, c.direction);
    Frame();
    EXPECT_EQ(scroll->vertical(), c.vertical);
    EXPECT_EQ(scroll->horizontal(), c.horizontal);
}

// The row of exactly 800 in a view of 800 keeps scrolling, so the content must be strictly smaller
// to switch it off. The names become test names and so must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Contents, ScrollCaseTest,
    ::testing::Values(ScrollCase{"ShortList", Direction::Vertical, {600, 500}, false, true},
                      ScrollCase{"TallList", Direction::Vertical, {600, 1200}, true, true},
                      ScrollCase{"ListOfExactlyTheViewHeight", Direction::Vertical, {600, 800}, true, true},
                      // Only the watched direction counts.
                      ScrollCase{"NarrowButTallList", Direction::Vertical, {300, 1200}, true, true},
                      ScrollCase{"ShortRow", Direction::Horizontal, {400, 800}, true, false},
                      ScrollCase{"WideRow", Direction::Horizontal, {1200, 800}, true, true},
                      ScrollCase{"ShortButNotWatchedRow", Direction::Horizontal, {1200, 300}, true, true},
                      // A content not laid out yet (no height) says nothing.
                      ScrollCase{"EmptyList", Direction::Vertical, {600, 0}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The switch works one way: 500 in 800 turns scrolling off, and growing to 2000 leaves it off.
TEST_F(ScrollTest, GrowingLaterDoesNotSwitchScrollingBackOn) {
    engine::GameObject& content = Content({600, 500}, Direction::Vertical);
    Frame();
    ASSERT_FALSE(scroll->vertical());
    content.transform().SetSizeDelta({600, 2000});
    Frame();
    EXPECT_FALSE(scroll->vertical());
}

// The size is judged again after the first frame: 1200 keeps scrolling, then 700 is below 800 and
// ends it.
TEST_F(ScrollTest, ShrinkingLaterSwitchesScrollingOff) {
    engine::GameObject& content = Content({600, 1200}, Direction::Vertical);
    Frame();
    ASSERT_TRUE(scroll->vertical());
    content.transform().SetSizeDelta({600, 700});
    Frame();
    EXPECT_FALSE(scroll->vertical());
}

TEST_F(ScrollTest, JudgesTheContentAfterItsLayout) {
    // Starts 100 tall, but its fitter makes it ten rows of 100: it must keep scrolling.
    engine::GameObject& content = Content({600, 100}, Direction::Vertical);
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    // Without forced expansion the rows keep their own 100, so ten of them add up to 1000, more
    // than the view's 800.
    column.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) Child(content, "Row" + std::to_string(i), {0, 0}, {600, 100});
    Frame();
    EXPECT_NEAR(content.transform().rect().height, 1000, 0.01f);
    EXPECT_TRUE(scroll->vertical());
}

TEST_F(ScrollTest, ContentOutsideAScrollViewIsReported) {
    testsupport::LogCapture log;
    // The object hangs directly under the root, so no ScrollRect is above it. The capture is made
    // first to catch what the frame logs.
    Child(Root(), "Loose", {0, 0}, {10, 10}).AddComponent<ScrollViewAutoDisable>();
    Frame();
    EXPECT_TRUE(log.Has("no scroll view"));
}

}  // namespace
