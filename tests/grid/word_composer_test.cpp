// The live label: it spells the selection while dragging, clears at once on
// a word of the level and shakes before clearing on anything else.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Label.h"
#include "support/SelectionTestScene.h"

namespace {

using testsupport::At;

// The level holds one word of each status, so that the label can be checked against listed, hidden
// and partly hidden words.
class WordComposerTest : public testsupport::SelectionSceneTest {
protected:
    void SetUp() override {
        SelectionSceneTest::SetUp();
        LoadSelection(testsupport::LevelWithWords({"CATS", "OOGX", "WEBK", "LIME"},
                                                  {{"CAT", {0, 0}, {0, 2}},
                                                   {"TGB", {0, 2}, {2, 2}, WordStatus::Hidden},
                                                   {"SXKE", {0, 3}, {3, 3}, WordStatus::PartiallyHidden}}));
        // Taken before any touch, so it is the place the label has to return to after a shake.
        rest = Label().transform().localPosition();
    }
    // Reads the label from the composer at each call, so the tests look at the same object that
    // the composer writes to.
    engine::Label& Label() const { return *composer->label(); }
    engine::Vec3 rest;
};

TEST_F(WordComposerTest, SpellsTheSelectionAsTheFingerMoves) {
    Press({{0, 0}});
    EXPECT_EQ(Label().text(), "C");
    Touch(engine::TouchPhase::Moved, {0, 1});
    EXPECT_EQ(Label().text(), "CA");
    Touch(engine::TouchPhase::Moved, {1, 2});  // off the line: unchanged
    EXPECT_EQ(Label().text(), "CA");
    // The finger jumps over (0,2) and the T still appears. The text is spelled from the whole line
    // between the first cell and the current one, not added to letter by letter.
    Touch(engine::TouchPhase::Moved, {0, 3});
    EXPECT_EQ(Label().text(), "CATS");
    Touch(engine::TouchPhase::Moved, {0, 2});
    EXPECT_EQ(Label().text(), "CAT");
}

TEST_F(WordComposerTest, AWordOfTheLevelClearsAtOnceWhateverItsState) {
    // The order matters: the second case repeats the path of the first, and so meets CAT when it
    // has already been found.
    struct Case {
        const char* name;
        std::vector<At> path;
    } cases[] = {
        {"listed", {{0, 0}, {0, 1}, {0, 2}}},
        {"listed and found before", {{0, 0}, {0, 1}, {0, 2}}},
        {"hidden", {{0, 2}, {1, 2}, {2, 2}}},
        {"partly hidden", {{0, 3}, {1, 3}, {2, 3}, {3, 3}}},
    };
    testsupport::FindsListedWords controller(*scene.utility);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pressed and released in two steps, so that the text can be seen on the label before the
        // release clears it.
        Press(c.path);
        EXPECT_FALSE(Label().text().empty());
        Release(c.path.back());
        EXPECT_EQ(Label().text(), "");
        EXPECT_FALSE(composer->IsShaking());
    }
}

TEST_F(WordComposerTest, ATapShowsTheLetterThenShakesSidewaysAndClears) {
    Press({{1, 1}});
    EXPECT_EQ(Label().text(), "O");
    Release({1, 1});
    EXPECT_TRUE(composer->IsShaking());
    EXPECT_EQ(Label().text(), "O");
    // The bar is destroyed at the end of a frame, so right after the release it may still be
    // listed, but must already be marked.
    EXPECT_TRUE(Bars().empty() || Bars().front()->IsDestroyPending());

    // The largest offsets over the whole shake are kept, because a single frame may happen to fall
    // near the middle.
    float widest = 0, highest = 0;
    bool wholeUnits = true;
    for (int frame = 0; frame < 28; ++frame) {  // the release frame was the first of 30
        Frame();
        const engine::Vec3 p = Label().transform().localPosition();
        widest = std::max(widest, std::abs(p.x - rest.x));
        highest = std::max(highest, std::abs(p.y - rest.y));
        // One fractional position turns this false for good, so it covers each sampled frame.
        wholeUnits = wholeUnits && p.x == std::round(p.x);
    }
    EXPECT_GT(widest, 5);    // strength 20 sideways
    EXPECT_LE(widest, 20);
    EXPECT_LE(highest, 1);   // and 1 up and down
    EXPECT_TRUE(wholeUnits);
    EXPECT_EQ(Label().text(), "O");  // still shaking after 29 frames of 30
    // Passes the thirtieth frame, after which the label must be empty and back at exactly its
    // resting place.
    Frame(2);
    EXPECT_FALSE(composer->IsShaking());
    EXPECT_EQ(Label().text(), "");
    EXPECT_EQ(Label().transform().localPosition(), rest);
    EXPECT_TRUE(Bars().empty());
}

TEST_F(WordComposerTest, ANewTouchDuringTheShakeStopsItWhereTheLabelRests) {
    Drag({{1, 0}, {1, 1}});  // "OO": no word
    // Well inside the 30 frames of a shake, so the new touch interrupts it while the label may be
    // off its place.
    Frame(5);
    ASSERT_TRUE(composer->IsShaking());
    Press({{0, 0}});
    EXPECT_FALSE(composer->IsShaking());
    EXPECT_EQ(Label().transform().localPosition(), rest);
    EXPECT_EQ(Label().text(), "C");
    // Longer than what was left of the old shake, so a clearing still waiting from it would have
    // wiped the "C" by now.
    Frame(40);
    EXPECT_EQ(Label().text(), "C");  // the old shake's clearing never comes
}

}  // namespace
