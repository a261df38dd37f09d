// Today's puzzle played from the calendar: its own scene and mode, resumed
// from the day's file, never touching "levelData.json", its stars recorded
// for the calendar, and the win popup's next button back to the calendar.
#include <gtest/gtest.h>

#include <functional>

#include "calendar/CalendarDataUtility.h"
#include "engine/ui/Button.h"
#include "play/DailyPuzzleFile.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "rewards/WinPopupManager.h"
#include "engine/storage/Resources.h"
#include "scenes/CalendarSceneFixture.h"
#include "support/LogCapture.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace {

using calendarscene::CalendarSceneFixture;

// Cells are named by column and row after this prefix, as in "Cell_3_2".
constexpr const char* kCells = "Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_";

// Plays a word as one touch from its first cell to its last. For a word from (0,2) to (3,2) the
// touch begins on "Cell_0_2", jumps to "Cell_3_2" and ends there; the cells between need no touch
// of their own. One frame runs after each step, so that the scene handles the begin, the move and
// the end one after another.
void DragWord(const LevelWord& word) {
    // The casts matter for the name: a floating-point 3 would be printed as "3.000000" and match
    // no cell.
    auto cell = [](engine::Vec2 at) {
        return CalendarSceneFixture::Find(std::string(kCells) + std::to_string(static_cast<int>(at.x)) + "_" +
                                          std::to_string(static_cast<int>(at.y)));
    };
    engine::GameObject* first = cell(word.CoordinatesdInGrid.front());
    engine::GameObject* last = cell(word.CoordinatesdInGrid.back());
    ASSERT_TRUE(first && last);
    engine::Input::InjectTouch(engine::TouchPhase::Began, engine::ui::ScreenCenter(*first));
    CalendarSceneFixture::Frames(1);
    engine::Input::InjectTouch(engine::TouchPhase::Moved, engine::ui::ScreenCenter(*last));
    CalendarSceneFixture::Frames(1);
    engine::Input::InjectTouch(engine::TouchPhase::Ended, engine::ui::ScreenCenter(*last));
    CalendarSceneFixture::Frames(1);
}

// Returns copies, so a test can keep the list while the scene is left and loaded again. Hidden
// words are left out, since the player is not shown them.
std::vector<LevelWord> Listed() {
    std::vector<LevelWord> out;
    for (const LevelWord& w : GameplayData::Shared().Words)
        if (w.Availability != WordStatus::Hidden) out.push_back(w);
    return out;
}

// Searches depth first and returns the first object of that name, or null if there is none. The
// root itself is not compared.
engine::GameObject* Descendant(engine::GameObject& root, const std::string& name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name) return child.get();
        if (engine::GameObject* found = Descendant(*child, name)) return found;
    }
    return nullptr;
}

TEST(DailyPuzzleScene, TodayIsPlayedFromTheCalendarAndItsStarsComeBack) {
    // The fixture pins today to 15 March 2024, and the names of the puzzle and its files follow
    // from that date.
    CalendarSceneFixture screen(2024, 3, 15);
    screen.OpenCalendar();
    screen.Tap(std::string(calendarscene::kGrid) + "/Day15");
    screen.Advance(2.5);
    ASSERT_EQ(screen.ActiveScene(), "DailyPuzzleScene");
    EXPECT_EQ(PlayContextOfActiveScene()->mode->Name(), "daily");
    // The name is built from day, month and year, without leading zeros.
    EXPECT_EQ(GameplayData::Shared().levelName, "Daily-15-3-2024");
    const std::vector<LevelWord> words = Listed();
    ASSERT_GE(words.size(), 4u);

    DragWord(words[0]);
    screen.Advance(0.5);
    // A day has two files: this one keeps an unfinished puzzle, while "15-3-2024" records the
    // stars once it is won. The checks after the win expect the first to be gone and the second to
    // be written.
    const auto resume = screen.DataFolder() / "dailyLevel-15-3-2024";
    // Left half done: the day's own file holds the find; the classic file is untouched.
    CalendarSceneFixture::Load("HomeScene");
    EXPECT_EQ(screen.ReadJson(resume)["level"]["<WordsFound>k__BackingField"].size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(screen.DataFolder() / "levelData.json"));

    CalendarSceneFixture::Load("DailyPuzzleScene");
    screen.Advance(1.2);
    EXPECT_EQ(GameplayData::Shared().WordsFound.size(), 1u);
    // Starts at 1 because the first word was found before leaving. The list comes from the first
    // visit, so the win also depends on the same puzzle having come back.
    for (std::size_t i = 1; i < words.size(); ++i) {
        DragWord(words[i]);
        screen.Advance(0.3);
    }
    screen.Advance(6);
    ASSERT_TRUE(PopupManager::Instance().CurrentActivePopup());
    EXPECT_EQ(PopupManager::Instance().CurrentActivePopup()->gameObject().Name(), "PopupVictory");
    EXPECT_EQ(screen.ReadJson(screen.DataFolder() / "15-3-2024")["<NumberOfStars>k__BackingField"], 3);
    EXPECT_FALSE(std::filesystem::exists(resume));
    EXPECT_FALSE(std::filesystem::exists(screen.DataFolder() / "levelData.json"));
    EXPECT_EQ(CalendarGamePlayData::Shared().starsGained, 3);

    engine::GameObject* next = Descendant(PopupManager::Instance().CurrentActivePopup()->gameObject(), "ButtonNext");
    ASSERT_TRUE(next);
    // The popup pays its stars into its bar before it offers the next button.
    auto* win = PopupManager::Instance().CurrentActivePopup()->gameObject().GetComponent<WinPopupManager>();
    ASSERT_TRUE(win);
    // Waits for the popup's state and not for a fixed time, but at most 40 steps of half a second,
    // 20 seconds in all, so a popup that never finishes cannot hang the test.
    for (int i = 0; i < 40 && win->state() != WinPopupManager::State::Done; ++i) screen.Advance(0.5);
    screen.Advance(1);  // the button pops in
    ASSERT_TRUE(win->subtitle);
    EXPECT_EQ(win->subtitle->text(), "March 15 complete!");  // the day, not a classic level number
    CalendarSceneFixture::Tap(*next);
    screen.Advance(PlayMode::kNextSceneSeconds + 1);
    ASSERT_EQ(screen.ActiveScene(), "CalendarScene");
    EXPECT_TRUE(screen.Cell(15)->IsSelected());
    // The star count is read only after this wait, which gives the calendar time to bring in the
    // stars just won.
    screen.Advance(3);
    EXPECT_EQ(screen.Text(calendarscene::kStarCount), "3");
    EXPECT_TRUE(screen.Cell(15)->day().IsCompleted());
}

TEST(DailyPuzzleScene, AnEarlierDayPlaysItsOwnPuzzleAndAFinishedDayOnlySelects) {
    CalendarSceneFixture screen(2024, 3, 15);
    // The stars are saved before the calendar opens, so that it shows the 4th as finished from the
    // start.
    screen.SaveStars({2024, 3, 4}, 3);
    screen.OpenCalendar();
    screen.Tap(std::string(calendarscene::kGrid) + "/Day4");
    screen.Advance(1);
    EXPECT_EQ(screen.ActiveScene(), "CalendarScene");
    // A tap on the finished day moves the selection and stays in the calendar, while the tap on
    // the unfinished 3rd below opens that day's puzzle and not today's.
    EXPECT_EQ(Month::Shared().SelectedDay, 4);
    screen.Tap(std::string(calendarscene::kGrid) + "/Day3");
    screen.Advance(2);
    ASSERT_EQ(screen.ActiveScene(), "DailyPuzzleScene");
    EXPECT_EQ(GameplayData::Shared().levelName, "Daily-3-3-2024");
}

// The game stays open while the date moves on: the calendar must open on the
// new day's month, not on the month of the day played before, so that the
// next day can be pressed where it is (a month end, a year end, a leap day).
TEST(DailyPuzzleScene, OnALaterDayTheCalendarOpensOnTodaysMonthAndPlaysToday) {
    // Each row is a pair of consecutive days. The last stays within one month, where the month
    // shown is right either way and only the selected day can go wrong.
    const struct {
        CalendarDate played, next;
        const char* month;
    } cases[] = {
        {{2025, 1, 31}, {2025, 2, 1}, "FEBRUARY"},
        {{2024, 12, 31}, {2025, 1, 1}, "JANUARY"},
        {{2024, 2, 29}, {2024, 3, 1}, "MARCH"},
        {{2024, 2, 28}, {2024, 2, 29}, "FEBRUARY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.played.ToText() << " then " << c.next.ToText());
        CalendarSceneFixture screen(c.played.year, c.played.month, c.played.day);
        // Stands in for a whole game: it leaves the played day remembered, which is what could
        // draw the calendar back to the old month.
        CalendarGamePlayData::Shared().RecordPlayedDay(c.played, 3);  // as the day's win records it
        screen.OpenCalendar();
        ASSERT_TRUE(screen.Cell(c.played.day));
        EXPECT_TRUE(screen.Cell(c.played.day)->IsSelected());

        CalendarSceneFixture::Load("HomeScene");
        // The date changes while the same fixture lives on, so the memory of the played day is
        // kept as in a game left open. The calendar was left first, so that it opens anew under
        // the new date.
        CalendarSceneFixture::PinToday(c.next.year, c.next.month, c.next.day);
        screen.OpenCalendar();
        EXPECT_EQ(screen.Text("Canvas/SafeArea/CalendarCard/MonthHeader/MonthLabel"), c.month);
        ASSERT_TRUE(screen.Cell(c.next.day));
        EXPECT_TRUE(screen.Cell(c.next.day)->IsSelected());
        EXPECT_FALSE(screen.Cell(c.next.day)->IsUnable());
        screen.Tap(std::string(calendarscene::kGrid) + "/Day" + std::to_string(c.next.day));
        screen.Advance(2);
        ASSERT_EQ(screen.ActiveScene(), "DailyPuzzleScene");
        // For the first row this expects "Daily-1-2-2025".
        EXPECT_EQ(GameplayData::Shared().levelName,
                  "Daily-" + CalendarDataUtility::GetDayJsonFileName(c.next));
    }
}

TEST(DailyPuzzleScene, AResumeFileOfAnotherDayOrDamagedStartsTheDayAfresh) {
    CalendarSceneFixture screen(2024, 3, 15);
    const struct {
        const char* what;
        std::function<std::string()> text;
    } cases[] = {
        {"not json", [] { return std::string("{\"level\":"); }},
        {"another day's level",
         [] {
             // This runs inside the loop below, after the day's puzzle has been loaded, which is
             // why the table holds functions and not finished strings. The record is a copy of a
             // real level in which only the name is changed to the 14th, so the name alone must be
             // enough to refuse it.
             GameplayData other;
             other.CopyStateFrom(GameplayData::Shared());
             other.levelName = "Daily-14-3-2024";
             nlohmann::ordered_json record;
             record["level"] = other.ToJson();
             return record.dump();
         }},
    };
    CalendarSceneFixture::Load("DailyPuzzleScene");
    // A copy, because later loads change the shared level. Both bad files must lead back to this
    // same table, so the puzzle has to depend on the date alone.
    const LetterTable fresh = *GameplayData::Shared().Table;
    // The scene is left before a bad file is written, since leaving it saves the day's file and
    // would overwrite what the test put there.
    CalendarSceneFixture::Load("HomeScene");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::WriteFile(screen.DataFolder() / "dailyLevel-15-3-2024", c.text());
        // With the backup gone, a good copy from an earlier visit cannot be used in place of the
        // bad file.
        std::filesystem::remove(screen.DataFolder() / "dailyLevel-15-3-2024.bak");
        CalendarSceneFixture::Load("DailyPuzzleScene");
        EXPECT_EQ(GameplayData::Shared().levelName, "Daily-15-3-2024");
        EXPECT_EQ(*GameplayData::Shared().Table, fresh);
        EXPECT_TRUE(GameplayData::Shared().WordsFound.empty());
        CalendarSceneFixture::Load("HomeScene");
    }
}

}  // namespace

namespace {

// Every built-in resource but the dictionaries.
class NoDictionaries {
public:
    // Links each top-level entry of the real resources except "Dictionaries" into a temporary
    // folder, then makes that folder the root. The real root is read first, because after the
    // switch it would name the temporary folder.
    NoDictionaries() {
        const std::filesystem::path assets = engine::Resources::Root();
        for (const auto& entry : std::filesystem::directory_iterator(assets))
            if (entry.path().filename() != "Dictionaries")
                std::filesystem::create_directory_symlink(entry.path(), root_.Path() / entry.path().filename());
        engine::Resources::SetRoot(root_.Path());
    }
    // The root is set back in the destructor's body, which runs before the member folder is
    // destroyed, so the resources never point to a removed folder.
    ~NoDictionaries() { engine::Resources::ResetRoot(); }

private:
    testsupport::TempFolder root_;
};

TEST(DailyPuzzleScene, WithNoPuzzleToMakeNothingIsKeptAndPlayGoesBack) {
    CalendarSceneFixture screen(2024, 3, 15);
    // Declared after the fixture, so the fixture is built with all resources present, and they are
    // restored before it is torn down.
    NoDictionaries missing;
    testsupport::LogCapture log(engine::LogLevel::Error);
    CalendarSceneFixture::Load("DailyPuzzleScene");
    screen.Advance(1.5);
    EXPECT_EQ(screen.ActiveScene(), "CalendarScene");
    EXPECT_TRUE(log.Has("Daily puzzle: no puzzle to play", engine::LogLevel::Error));
    // Neither the resume file nor the result may appear: a kept empty level would be resumed on
    // the next visit, and a result would mark the day as played.
    EXPECT_FALSE(std::filesystem::exists(screen.DataFolder() / "dailyLevel-15-3-2024"));
    EXPECT_FALSE(std::filesystem::exists(screen.DataFolder() / "15-3-2024"));
}

}  // namespace

namespace {

TEST(DailyPuzzleScene, LeavingByTheBackQuestionKeepsTheFindsAndGoesToTheCalendar) {
    CalendarSceneFixture screen(2024, 3, 15);
    CalendarSceneFixture::Load("DailyPuzzleScene");
    screen.Advance(1.2);
    DragWord(Listed().front());
    screen.Advance(0.5);
    engine::Input::InjectBack();
    // The frames let the back key be handled, and the second after them lets the question finish
    // opening before its button is tapped.
    screen.Frames(2);
    screen.Advance(1);
    Popup* question = PopupManager::Instance().CurrentActivePopup();
    ASSERT_TRUE(question);
    engine::GameObject* leave = Descendant(question->gameObject(), "ButtonUndo");  // "Yes": leave the level
    ASSERT_TRUE(leave);
    CalendarSceneFixture::Tap(*leave);
    screen.Advance(3);
    EXPECT_EQ(screen.ActiveScene(), "CalendarScene");
    const nlohmann::json saved = screen.ReadJson(screen.DataFolder() / "dailyLevel-15-3-2024");
    EXPECT_EQ(saved["level"]["<WordsFound>k__BackingField"].size(), 1u);
    // The time played is kept along with the finds. Well over a second of play has passed by now,
    // so the low limit leaves room for how the time is counted.
    EXPECT_GT(saved["secondsPlayed"].get<double>(), 0.5);
    EXPECT_FALSE(std::filesystem::exists(screen.DataFolder() / "15-3-2024"));  // not played to the end
}

}  // namespace
