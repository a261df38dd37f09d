// The level controller: releasing a selection, counting, completing once,
// and the hidden-word message.
#include <gtest/gtest.h>

#include "ControllerFixture.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationManager.h"
#include "support/LogCapture.h"
#include "ui/popups/GenericMessageBox.h"

namespace controllertest {
namespace {

using Log = std::vector<std::string>;

// The toasts on the canvas right now.
std::vector<GenericMessageBox*> Toasts() {
    // Without a canvas the result is an empty list, so callers can test it directly. The raw
    // pointers are good only while the toasts live, so a check that spans a toast's end needs a
    // Ref.
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    return canvas ? canvas->GetComponentsInChildren<GenericMessageBox>(true) : std::vector<GenericMessageBox*>{};
}

TEST_F(ControllerTest, WholeLevelFoundWordByWordCompletesOnceWithTheLastListedWord) {
    const Level level = FarmLevel();
    Play(level);
    const std::vector<std::string> order = {"CAT", "DOG", "OWL", "BEE", "HEN"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        Drag(WordOf(level, order[i]));
        // On the last pass this expects 5 although completion has already emptied WordsFound, so
        // the controller must keep its own count and not read the size of that list.
        EXPECT_EQ(Current().controller->numbersOfWordsFound(), static_cast<int>(i + 1)) << order[i];
    }
    EXPECT_EQ(log, (Log{"found CAT", "found DOG", "found OWL", "found BEE", "complete", "found HEN"}))
        << "completion is raised inside the last find's dispatch, before later listeners";
    EXPECT_TRUE(GameplayData::Shared().WordsFound.empty()) << "the level state clears its finds on completion";
    // Each of the five words has three letters and brings 3 stars, so 5 x 3 = 15.
    EXPECT_EQ(GameplayData::Shared().StarsGained, 15) << "but keeps the stars of the five words";

    log.clear();
    Drag(WordOf(level, "HEN"));
    // With WordsFound emptied, HEN may count as a new find again or be ignored. Both are accepted,
    // as long as completion is not raised again.
    EXPECT_TRUE(log.empty() || log == (Log{"found HEN"}));
    EXPECT_EQ(std::ranges::count(log, "complete"), 0) << "never a second completion";
}

TEST_F(ControllerTest, SelectionsThatSpellNoNewListedWordChangeNothing) {
    const Level level = FarmLevel();
    struct Case {
        const char* what;
        // x is the row and y the column, so 0,2 to 0,0 runs from the T of CAT back to its C, and
        // 0,0 to 1,0 goes down the first column.
        int x0, y0, x1, y1;
    };
    const std::vector<Case> cases = {
        {"lifted on the first cell", 0, 0, 0, 0},
        {"a word dragged last letter first (TAC)", 0, 2, 0, 0},
        {"letters that are no word (CD)", 0, 0, 1, 0},
        {"part of a word (CA)", 0, 0, 0, 1},
    };
    Play(level);
    // The level is loaded once for all cases, so a find wrongly made by one case stays in the log
    // and the count and also fails the cases after it.
    for (const Case& c : cases) {
        Drag(c.x0, c.y0, c.x1, c.y1);
        EXPECT_TRUE(log.empty()) << c.what;
        EXPECT_EQ(Current().controller->numbersOfWordsFound(), 0) << c.what;
        EXPECT_TRUE(GameplayData::Shared().WordsFound.empty()) << c.what;
        EXPECT_TRUE(Toasts().empty()) << c.what;
    }
}

TEST_F(ControllerTest, ReleaseWithoutAFirstCellIsIgnored) {
    Play(FarmLevel());
    // The stop event is raised directly with no start before it, which leaves the controller with
    // only the end of a selection.
    InputEventManager::CallUserDidStopDragging(Cell(0, 2));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Current().controller->firstSelectedObject(), nullptr);
}

TEST_F(ControllerTest, ListedWordFoundAgainIsSilentlyIgnored) {
    const Level level = FarmLevel();
    Play(level);
    Drag(WordOf(level, "CAT"));
    // The repeat must raise no event and show no toast. That sets listed words apart from hidden
    // ones, whose repeat does show a message.
    Drag(WordOf(level, "CAT"));
    EXPECT_EQ(log, (Log{"found CAT"}));
    EXPECT_EQ(Current().controller->numbersOfWordsFound(), 1);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(ControllerTest, ResumedLevelCountsItsFindsAndCompletesAfterExactlyTheRest) {
    const Level level = FarmLevel();
    // Three listed words and one hidden word found before.
    Play(level, "GameScene",
         {WordOf(level, "CAT"), WordOf(level, "QUIZ"), WordOf(level, "OWL"), WordOf(level, "DOG")});
    EXPECT_EQ(Current().controller->numbersOfWordsFound(), 3) << "hidden words are not counted";

    // A hidden find is logged but leaves the count at 3. BEE then makes it 4 of 5, and only HEN
    // reaches the total.
    Drag(WordOf(level, "WE"));
    Drag(WordOf(level, "BEE"));
    EXPECT_EQ(log, (Log{"hidden WE", "found BEE"})) << "one listed word still to find";
    Drag(WordOf(level, "HEN"));
    EXPECT_EQ(log, (Log{"hidden WE", "found BEE", "complete", "found HEN"}));
}

TEST_F(ControllerTest, PartiallyHiddenWordIsRequiredToComplete) {
    const Level level = FarmLevel();
    Play(level);
    // Six finds, but QUIZ and WE are hidden, so only four of the five listed words are counted
    // when the loop ends.
    for (const char* word : {"CAT", "DOG", "BEE", "HEN", "QUIZ", "WE"}) Drag(WordOf(level, word));
    EXPECT_EQ(std::ranges::count(log, "complete"), 0) << "OWL is still to find";
    Drag(WordOf(level, "OWL"));
    EXPECT_EQ(log.back(), "found OWL");
    EXPECT_EQ(std::ranges::count(log, "complete"), 1);
}

TEST_F(ControllerTest, LevelListingOneTextTwiceCompletesWhenEveryTextIsFound) {
    // CAT twice (across the top, and again, shown partly, in the bottom row) beside DOG.
    Level level = testsupport::LevelFromRows({"CATQX", "DOGUX", "OWLIX", "BEEZX", "CATXX"});
    // Three entries hold only two different texts. Counting entries would wait for a third find
    // that never comes, because the second CAT is a repeat of the first.
    level.Words = {
        LevelWord({{0, 0}, {0, 1}, {0, 2}}, "CAT", WordStatus::Visibile),
        LevelWord({{1, 0}, {1, 1}, {1, 2}}, "DOG", WordStatus::Visibile),
        LevelWord({{4, 0}, {4, 1}, {4, 2}}, "CAT", WordStatus::PartiallyHidden),
    };
    const struct {
        const char* name;
        std::vector<LevelWord> drags;
    } cases[] = {
        {"the first CAT", {level.Words[0], level.Words[1]}},
        {"the second CAT", {level.Words[2], level.Words[1]}},
        {"both CATs", {level.Words[0], level.Words[2], level.Words[1]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Play(level);
        // The log is shared by all cases, so it is emptied after each load to make the counts
        // below cover this case's drags alone.
        log.clear();
        for (const LevelWord& word : c.drags) Drag(word);
        EXPECT_EQ(std::ranges::count(log, "complete"), 1);
        EXPECT_EQ(std::ranges::count(log, "found CAT"), 1) << "one text, one find";
    }
}

TEST_F(ControllerTest, HiddenWordFoundOnceThenAgainShowsTheAlreadyFoundMessage) {
    const Level level = FarmLevel();
    Play(level);
    {
        // The capture lives only in this block, so it sees the lines of the first drag and none
        // from the repeat below.
        testsupport::LogCapture lines(engine::LogLevel::Info);
        Drag(WordOf(level, "QUIZ"));
        EXPECT_TRUE(lines.Has("Call hidden word found", engine::LogLevel::Info));
    }
    EXPECT_EQ(log, (Log{"hidden QUIZ"}));
    EXPECT_TRUE(Toasts().empty());

    Drag(WordOf(level, "QUIZ"));
    EXPECT_EQ(log, (Log{"hidden QUIZ"})) << "no second find";
    const auto toasts = Toasts();
    // This has to be fatal, since the lines below call front(), which is undefined on an empty
    // vector.
    ASSERT_EQ(toasts.size(), 1u);
    const std::string expected = LocalisationManager::GetLocalisedText("message_pop_word_alredy_found");
    EXPECT_EQ(expected, "You already found this word!");
    EXPECT_EQ(toasts.front()->label()->text(), expected);
    EXPECT_NE(toasts.front()->image(), nullptr) << "shown with its picture";

    // A tenth of the screen below the top edge, and gone after its two seconds.
    const engine::Ref<engine::GameObject> toast(&toasts.front()->gameObject());
    Seconds(0.6);
    // The y axis points up from the top edge, so a tenth of a 1920 unit high canvas is -192.
    EXPECT_NEAR(toast.Get()->transform().anchoredPosition().y, -192.0f, 0.5f);
    // Together with the 0.6 s above this is 3.1 s after the drag. The Ref then reads null where a
    // raw pointer would dangle.
    Seconds(2.5);
    EXPECT_EQ(toast.Get(), nullptr);
    EXPECT_EQ(Current().controller->numbersOfWordsFound(), 0);
}

TEST_F(ControllerTest, DisabledControllerIgnoresSelections) {
    const Level level = FarmLevel();
    Play(level);
    Current().controller->SetEnabled(false);
    // This drag must leave no trace at all: if it were recorded, the same drag after enabling
    // would be a repeat and log nothing.
    Drag(WordOf(level, "CAT"));
    EXPECT_TRUE(log.empty());
    Current().controller->SetEnabled(true);
    Drag(WordOf(level, "CAT"));
    EXPECT_EQ(log, (Log{"found CAT"}));
}

}  // namespace
}  // namespace controllertest
