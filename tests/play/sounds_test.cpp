// The game scene's sounds: drag letters, the verdict when the finger lifts,
// a ding per landing star and the win sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "SequenceFixture.h"
#include "grid/InputEventManager.h"

namespace sequencetest {
namespace {

using Effect = SoundManager::Effect;

// Feeds the game scene's sound manager with input and level events and counts which effects are
// sounding. Drag and Release call InputEventManager directly, in the order first cell, further
// cells, release, so no touch input is simulated. Quiet clears the count between steps, which lets
// a test attribute a sound to the one event that follows it.
class SoundsTest : public SequenceTest {
protected:
    void SetUp() override {
        SequenceTest::SetUp();
        LoadLevel();
        Quiet();
    }
    // A drag from one cell to another along the line, as the touch input reports it.
    void Drag(int x0, int y0, int x1, int y1) {
        // The first cell is reported separately, so the loop starts at 1. The step count is the
        // longer of the two distances, which keeps the division exact on straight and diagonal
        // lines: from (0,3) to (0,0) it gives y = 2, 1, 0. With equal ends there are no moves at
        // all.
        InputEventManager::CallUserDidSelectFirstCell(scene.CellObject(x0, y0));
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 1; i <= steps; ++i)
            InputEventManager::CallUserDidMoveToANewCell(
                scene.CellObject(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps));
    }
    void Release(int x, int y) { InputEventManager::CallUserDidStopDragging(scene.CellObject(x, y)); }
};

TEST_F(SoundsTest, EveryCellOfADragSoundsALetter) {
    InputEventManager::CallUserDidSelectFirstCell(scene.CellObject(0, 0));
    EXPECT_EQ(Sounding(Effect::LetterSelected), 1);
    EXPECT_EQ(SoundingAny(), 1);
    InputEventManager::CallUserDidMoveToANewCell(scene.CellObject(0, 1));
    InputEventManager::CallUserDidMoveToANewCell(scene.CellObject(0, 2));
    EXPECT_EQ(Sounding(Effect::LetterSelected), 3);
    EXPECT_EQ(SoundingAny(), 3);
}

struct ReleaseCase {
    const char* name;
    int x0, y0, x1, y1;
    const char* foundBefore;  // found earlier in the level ("" for none)
    Effect expected;
};

class ReleaseVerdict : public SoundsTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseVerdict, SoundsTheWordOrTheMiss) {
    const ReleaseCase c = GetParam();
    if (*c.foundBefore) {
        const LevelWord word = Word(c.foundBefore);
        // A hidden word is announced through its own event, while the other words go through Find.
        if (word.Availability == WordStatus::Hidden) EventManager::CallUserDidFoundAHiddenWord(word);
        else Find(c.foundBefore);
    }
    Drag(c.x0, c.y0, c.x1, c.y1);
    // Without this the letters sounded by the drag would be included in SoundingAny below.
    Quiet();
    Release(c.x1, c.y1);
    EXPECT_EQ(Sounding(c.expected), 1);
    EXPECT_EQ(SoundingAny(), 1);
}

// Repeating a word depends on its kind: a hidden one sounds found again, a listed one is a miss.
// Direction matters too, since WORD dragged from its last cell to its first is a miss.
INSTANTIATE_TEST_SUITE_P(
    Selections, ReleaseVerdict,
    ::testing::Values(ReleaseCase{"ListedWordToFind", 0, 0, 0, 3, "", Effect::WordFound},
                      ReleaseCase{"PartlyHiddenWordToFind", 1, 2, 4, 2, "", Effect::WordFound},
                      ReleaseCase{"HiddenWord", 2, 0, 2, 3, "", Effect::WordFound},
                      ReleaseCase{"HiddenWordAgain", 2, 0, 2, 3, "FGHI", Effect::WordFound},
                      ReleaseCase{"ListedWordAgain", 0, 0, 0, 3, "WORD", Effect::WrongWord},
                      ReleaseCase{"NotAWord", 0, 0, 0, 2, "", Effect::WrongWord},
                      ReleaseCase{"Backwards", 0, 3, 0, 0, "", Effect::WrongWord},
                      ReleaseCase{"Tap", 3, 3, 3, 3, "", Effect::WrongWord}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundsTest, AReleaseWithoutAFirstCellIsAMiss) {
    Release(0, 3);
    EXPECT_EQ(Sounding(Effect::WrongWord), 1);
}

TEST_F(SoundsTest, AWordTheControllerRecordsFirstStillSoundsFound) {
    // A level controller that heard the release before the sound manager.
    sounds->SetEnabled(false);
    // Subscribing while the manager is disabled puts this listener ahead of it, so WORD is already
    // recorded as found when the manager judges the release. The verdict therefore cannot rest on
    // the word's state at that moment alone.
    engine::Subscription controller(InputEventManager::UserDidStopDragging, [this](engine::GameObject&) { Find("WORD"); });
    sounds->SetEnabled(true);
    Drag(0, 0, 0, 3);
    Quiet();
    Release(0, 3);
    EXPECT_EQ(Sounding(Effect::WordFound), 1);
    EXPECT_EQ(Sounding(Effect::WrongWord), 0);

    // The next drag starts afresh: the same word again is a miss.
    Drag(0, 0, 0, 3);
    Quiet();
    controller.Reset();
    Release(0, 3);
    EXPECT_EQ(Sounding(Effect::WrongWord), 1);
}

TEST_F(SoundsTest, EachLandingStarDings) {
    std::vector<int> dings;
    auto landed = stars->ListenToSingleObjectCompleted([&] {
        // Each landing stores the dings since the previous one and then clears them, so four stars
        // for AGMR give four entries of 1. A late or doubled ding would show as 0 or 2.
        dings.push_back(Sounding(Effect::Ding));
        Quiet();
    });
    Find("AGMR");
    Quiet();
    Seconds(1.8 - 0.1);
    EXPECT_EQ(SoundingAny(), 0) << "nothing while the stars fly";
    Seconds(1);
    EXPECT_EQ(dings, std::vector<int>(4, 1));
}

TEST_F(SoundsTest, TheLevelsCompletionSoundsTheWin) {
    // The event is raised directly, with no word found, so that no other sound mixes with the win.
    EventManager::CallUsedDidCompleteLevel();
    EXPECT_EQ(Sounding(Effect::WinGame), 1);
    EXPECT_EQ(SoundingAny(), 1);
}

TEST_F(SoundsTest, ADisabledManagerIsSilent) {
    // Covers all three sources in turn: the drag's letters, the release verdict and the level's
    // completion.
    sounds->SetEnabled(false);
    Drag(0, 0, 0, 3);
    Release(0, 3);
    EventManager::CallUsedDidCompleteLevel();
    EXPECT_EQ(SoundingAny(), 0);
}

}  // namespace
}  // namespace sequencetest
