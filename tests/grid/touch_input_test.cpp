// Touches on the letter table, injected on cell centres a frame at a time,
// and the selection events they raise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "events/EventManager.h"
#include "support/LogCapture.h"
#include "support/SelectionTestScene.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace {

using testsupport::At;
using testsupport::kOffGrid;
using Strings = std::vector<std::string>;

// The level has rows of letters but no listed words, so these tests see the raw events of a drag
// without any word being found.
class TouchInput : public testsupport::SelectionSceneTest {
protected:
    void SetUp() override {
        SelectionSceneTest::SetUp();
        LoadSelection(testsupport::LevelFromRows({"CATS", "ODOG", "WEBS", "LIME"}));
    }
    // A fixture member, so it exists before SetUp runs. It keeps adding to seen, and tests that
    // check several stages clear the list in between.
    testsupport::SelectionEvents events;
};

// Events are written as a kind followed by row and column, so "move 0,2" is the third cell of the
// top row. The end phase is kept apart from the path so that a case can lift or cancel the touch.
struct DragCase {
    const char* name;
    std::vector<At> path;
    engine::TouchPhase end;
    Strings expected;
};

// A cell is reachable when it shares a row, column or diagonal with the first cell. From (0,0),
// the cell (1,2) is one down and two across and is skipped, while (2,0) is straight down and moves
// the selection to another line.
TEST_F(TouchInput, DragsRaiseTheFirstCellTheReachableCellsAndOneStop) {
    const DragCase cases[] = {
        {"a tap", {{1, 1}}, engine::TouchPhase::Ended, {"first 1,1", "stop 1,1"}},
        {"a cell off the line raises nothing",
         {{0, 0}, {0, 1}, {1, 2}, {0, 2}},
         engine::TouchPhase::Ended,
         {"first 0,0", "move 0,1", "move 0,2", "stop 0,2"}},
        {"off the line the selection stays at the last reachable cell",
         {{0, 0}, {0, 1}, {1, 3}},
         engine::TouchPhase::Ended,
         {"first 0,0", "move 0,1", "stop 0,1"}},
        {"back over the start raises nothing and stops on the last cell reached",
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 2}, {0, 1}, {0, 0}},
         engine::TouchPhase::Ended,
         {"first 0,0", "move 0,1", "move 0,2", "move 0,3", "move 0,2", "move 0,1", "stop 0,1"}},
        {"a diagonal, then off it and back on another line",
         {{0, 0}, {1, 1}, {2, 2}, {2, 1}, {2, 0}},
         engine::TouchPhase::Ended,
         {"first 0,0", "move 1,1", "move 2,2", "move 2,0", "stop 2,0"}},
        {"leaving the table ends the selection; coming back selects nothing",
         {{0, 0}, {0, 1}, kOffGrid, {0, 2}, {0, 3}},
         engine::TouchPhase::Ended,
         {"first 0,0", "move 0,1", "stop 0,1"}},
        {"a touch that begins outside selects nothing", {kOffGrid, {0, 0}, {0, 1}}, engine::TouchPhase::Ended, {}},
        {"a cancelled touch stops like a lifted one",
         {{3, 0}, {2, 0}},
         engine::TouchPhase::Canceled,
         {"first 3,0", "move 2,0", "stop 2,0"}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.seen.clear();
        Press(c.path);
        // The touch ends at the last point of the path, yet the stop names the last cell reached.
        // In the case ending at (1,3) the finger lifts there and the event still says 0,1.
        Touch(c.end, c.path.back());
        EXPECT_EQ(events.seen, c.expected);
    }
}

// Covers both ways of staying put: frames without movement, and a Moved touch that lands on the
// same cell. What counts is a change of cell, not the phase of the touch.
TEST_F(TouchInput, HoldingStillOnACellRaisesNothingMore) {
    Press({{0, 0}, {0, 1}});
    Frame(5);  // stationary
    Touch(engine::TouchPhase::Moved, {0, 1});
    EXPECT_EQ(events.seen, (Strings{"first 0,0", "move 0,1"}));
}

TEST_F(TouchInput, ACancelledTouchIsLogged) {
    testsupport::LogCapture log(engine::LogLevel::Info);
    Press({{0, 0}});
    Touch(engine::TouchPhase::Canceled, {0, 0});
    EXPECT_TRUE(log.Contains("Touch Canceled"));
}

TEST_F(TouchInput, NothingIsRaisedWhileAPopupIsOpenAndTheTouchGoesOnAfterwards) {
    // The drag has to be under way before the popup opens, since the point is that it pauses and
    // then carries on.
    Press({{0, 0}, {0, 1}});
    engine::GameObject& popupObject = scene.canvas->AddChild("TestPopup");
    // Any popup will do: the plainest one, shown as it is.
    struct PlainPopup : Popup {};
    Popup& popup = popupObject.AddComponent<PlainPopup>();
    ASSERT_NE(PopupManager::Instance().OpenPopup(popup), nullptr);
    ASSERT_NE(PopupManager::Instance().CurrentActivePopup(), nullptr);
    // Drops the events of the opening drag, so that the list shows just what happens from the
    // popup onwards.
    events.seen.clear();

    // These moves are lost and not saved up: (0,3) never appears in the events checked at the end.
    Touch(engine::TouchPhase::Moved, {0, 2});
    Touch(engine::TouchPhase::Moved, {0, 3});
    EXPECT_TRUE(events.seen.empty());

    PopupManager::Instance().ClosePopup(popup, true);
    // Gives the popup time to finish closing. The assertion after it makes sure no popup is
    // active, as otherwise the next moves would be ignored for the wrong reason.
    Frame(60);
    ASSERT_EQ(PopupManager::Instance().CurrentActivePopup(), nullptr);
    // The finger never left the screen, so the selection resumes from its old first cell with no
    // new "first" event.
    Touch(engine::TouchPhase::Moved, {0, 2});
    Release({0, 2});
    EXPECT_EQ(events.seen, (Strings{"move 0,2", "stop 0,2"}));
}

// What a finger does while a popup is open, and what follows once it closes.
enum class UnderPopup { Lift, Cancel, LiftAndPressAgain, Hold };
// The two lists split the events at the closing of the popup. A dropped drag must be reported in
// the first one, while the popup is still open.
struct PopupCase {
    const char* name;
    UnderPopup finger;
    Strings whileOpen;      // events while the popup is open
    Strings afterClosing;   // events from a move to (0,2), then a lift there
};

// A drag that ends under a popup raises "abandon" where it would otherwise raise "stop", so
// listeners can clear up without checking the letters as a word.
TEST_F(TouchInput, ADragLiftedUnderAPopupIsDroppedAndNeverJudged) {
    const PopupCase cases[] = {
        {"lifted: dropped at once, nothing when it closes", UnderPopup::Lift, {"abandon"}, {}},
        {"cancelled: the same", UnderPopup::Cancel, {"abandon"}, {}},
        {"lifted and pressed again: the new touch began under the popup, so it selects nothing",
         UnderPopup::LiftAndPressAgain,
         {"abandon"},
         {}},
        {"held: the drag goes on", UnderPopup::Hold, {}, {"move 0,2", "stop 0,2"}},
    };
    struct PlainPopup : Popup {};
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.name);
        Press({{0, 0}, {0, 1}});
        engine::GameObject& popupObject = scene.canvas->AddChild("TestPopup");
        Popup& popup = popupObject.AddComponent<PlainPopup>();
        ASSERT_NE(PopupManager::Instance().OpenPopup(popup), nullptr);
        events.seen.clear();
        switch (c.finger) {
            case UnderPopup::Lift: Release({0, 1}); break;
            case UnderPopup::Cancel: Touch(engine::TouchPhase::Canceled, {0, 1}); break;
            // The second touch starts on a cell, which would normally raise "first 0,0". Since it
            // began under the popup it stays ignored after closing too, even when it moves over
            // the table.
            case UnderPopup::LiftAndPressAgain:
                Release({0, 1});
                Touch(engine::TouchPhase::Began, {0, 0});
                break;
            // The move to (0,3) is ignored, so the bar stays and the label still reads "CA" from
            // before the popup opened.
            case UnderPopup::Hold: Touch(engine::TouchPhase::Moved, {0, 3}); break;
        }
        // Bars are destroyed at the end of a frame, so the count below needs at least one frame to
        // pass.
        Frame(3);
        EXPECT_EQ(events.seen, c.whileOpen);
        EXPECT_EQ(Bars().size(), c.finger == UnderPopup::Hold ? 1u : 0u) << "a dropped drag leaves no bar";
        EXPECT_EQ(composer->label()->text(), c.finger == UnderPopup::Hold ? "CA" : "") << "nor its letters";

        PopupManager::Instance().ClosePopup(popup, true);
        Frame(60);
        ASSERT_EQ(PopupManager::Instance().CurrentActivePopup(), nullptr);
        events.seen.clear();
        // Sent in all four cases. With no live selection the move and the lift must raise nothing,
        // and just the held drag answers them.
        Touch(engine::TouchPhase::Moved, {0, 2});
        Release({0, 2});
        EXPECT_EQ(events.seen, c.afterClosing);

        // The next touch is a drag of its own.
        events.seen.clear();
        // Shows that no leftover of the dropped drag or the ignored touch blocks a new selection.
        Drag({{1, 0}, {1, 1}});
        EXPECT_EQ(events.seen, (Strings{"first 1,0", "move 1,1", "stop 1,1"}));
    }
}

TEST_F(TouchInput, ADragWhoseLiftWentUnseenIsDroppedAtTheNextFrame) {
    Press({{0, 0}, {0, 1}});
    // With the component disabled the lift goes unnoticed, which leaves it with a selection whose
    // finger is gone.
    input->SetEnabled(false);
    Release({0, 1});
    input->SetEnabled(true);
    events.seen.clear();
    // The first frame after enabling finds no touch to go with the selection and abandons it,
    // without waiting for a new touch.
    Frame();
    EXPECT_EQ(events.seen, (Strings{"abandon"}));
    Drag({{1, 0}, {1, 1}});
    // The list wasn't cleared, so it also shows that the abandon was raised once and not again
    // when the new drag began.
    EXPECT_EQ(events.seen, (Strings{"abandon", "first 1,0", "move 1,1", "stop 1,1"}));
}

TEST_F(TouchInput, NothingIsRaisedOnceTheLevelIsComplete) {
    // Completion is announced through the event and not set on the input directly, so this also
    // checks that the input listens for it.
    EventManager::CallUsedDidCompleteLevel();
    EXPECT_TRUE(input->gameCompleted());
    Drag({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_TRUE(events.seen.empty());
}

TEST_F(TouchInput, TheHitTestFindsTheCellUnderThePointAndNothingElsewhere) {
    // Compares addresses: the hit test has to return the very cell object of the scene.
    EXPECT_EQ(input->GetGridCellAtPosition(scene.ScreenCenter(2, 3)), &scene.CellObject(2, 3));
    EXPECT_EQ(input->GetGridCellAtPosition({540, 1880}), nullptr);
    // The bar layer and the live label take no touches.
    Press({{1, 0}, {1, 1}});
    // The bar now lies over this cell, and the hit test has to look through it. Otherwise a drag
    // couldn't return to cells it has already covered.
    EXPECT_EQ(input->GetGridCellAtPosition(scene.ScreenCenter(1, 0)), &scene.CellObject(1, 0));
}

}  // namespace
