// The classic progress on its own: advancing through the list and wrapping.
#include "progress/ClassicProgress.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ClassicProgress, CompletingALevelAdvancesThroughTheListAndWraps) {
    // The next name is the one after the current name's first place in the list, going back to the
    // start at the end. A name that is not listed, or empty, leads to the first level. In A, B, A,
    // C the second A is never told apart from the first, so A leads to B and not to C.
    const struct {
        const char* what;
        std::vector<std::string> names;
        std::string current, next;
    } cases[] = {
        {"middle", {"Level_1", "Level_2", "Level_3"}, "Level_2", "Level_3"},
        {"last wraps", {"Level_1", "Level_2", "Level_3"}, "Level_3", "Level_1"},
        {"single level", {"Level_1"}, "Level_1", "Level_1"},
        {"unlisted name", {"Level_1", "Level_2"}, "Level_9", "Level_1"},
        {"no current name", {"Level_1", "Level_2"}, "", "Level_1"},
        {"name listed twice: its first place counts", {"A", "B", "A", "C"}, "A", "B"},
        {"no list keeps the name", {}, "Level_4", "Level_4"},
    };
    for (const auto& c : cases) {
        ClassicProgress progress;
        progress.SetGameLevelsNames(c.names);
        progress.SetCurrentLevelName(c.current);
        // A starting count unrelated to the place in the list, so the expected 6 shows that the
        // count goes up by one on its own.
        progress.SetLevelsCompleted(5);
        progress.UserCompletedLevel();
        EXPECT_EQ(progress.currentLevelName(), c.next) << c.what;
        EXPECT_EQ(progress.LevelsCompleted(), 6) << c.what << ": counted even when the name cannot move";
        EXPECT_EQ(progress.gameLevelsNames(), c.names) << c.what;
    }
}

// A list saved when fewer levels shipped grows with the shipped list; a list
// of its own kind (another order, other names) is the player's and stays.
TEST(ClassicProgress, AListSavedBeforeMoreLevelsShippedGainsTheLaterOnes) {
    const std::vector<std::string> shipped{"Level_1", "Level_2", "Level_3", "Level_4"};
    // The saved list grows only if it is a beginning of the shipped one, name for name. {Level_1,
    // Bonus} departs at the second place and is kept, and an empty list is not filled.
    const struct {
        const char* what;
        std::vector<std::string> saved, after;
    } cases[] = {
        {"older, shorter list", {"Level_1", "Level_2"}, shipped},
        {"the same list", shipped, shipped},
        {"another order", {"Level_2", "Level_1"}, {"Level_2", "Level_1"}},
        {"other names", {"Level_1", "Bonus"}, {"Level_1", "Bonus"}},
        {"longer than shipped", {"Level_1", "Level_2", "Level_3", "Level_4", "Level_5"},
         {"Level_1", "Level_2", "Level_3", "Level_4", "Level_5"}},
        {"no list", {}, {}},
    };
    for (const auto& c : cases) {
        ClassicProgress progress;
        progress.SetGameLevelsNames(c.saved);
        // The return value says whether the list changed, so the identical list gives false as
        // well.
        EXPECT_EQ(progress.AddLaterShippedLevels(shipped), c.after != c.saved) << c.what;
        EXPECT_EQ(progress.gameLevelsNames(), c.after) << c.what;
    }
    // The point of growing the list: with two levels, completing Level_2 would wrap to Level_1.
    ClassicProgress old;
    old.SetGameLevelsNames({"Level_1", "Level_2"});
    old.SetCurrentLevelName("Level_2");
    old.AddLaterShippedLevels(shipped);
    old.UserCompletedLevel();
    EXPECT_EQ(old.currentLevelName(), "Level_3") << "play goes on past the old last level";
}

// Where a lost current name is put back: the same place UserCompletedLevel
// would have reached from the first level.
TEST(ClassicProgress, LevelAtProgressFollowsTheCountAndWraps) {
    // Level_10 stands third, so a count of 3 must give the third place in the list, not a level
    // whose name contains 3.
    const std::vector<std::string> names = {"Level_1", "Level_2", "Level_10"};
    // The place is (count - 1) modulo 3, counted from zero: 8 gives 7 mod 3 = 1, Level_2. The
    // largest count gives 2147483646 mod 3 = 0, the first level. Counts below 1 also give the
    // first level instead of a negative place.
    const struct {
        std::int32_t levelsCompleted;
        std::string expected;
    } cases[] = {{1, "Level_1"}, {3, "Level_10"}, {4, "Level_1"}, {8, "Level_2"}, {0, "Level_1"}, {-7, "Level_1"},
                 {std::numeric_limits<std::int32_t>::max(), "Level_1"}};
    for (const auto& c : cases) {
        ClassicProgress progress;
        progress.SetGameLevelsNames(names);
        progress.SetLevelsCompleted(c.levelsCompleted);
        EXPECT_EQ(progress.LevelAtProgress(), c.expected) << c.levelsCompleted;
    }
    ClassicProgress walked;
    walked.SetGameLevelsNames(names);
    walked.SetCurrentLevelName(names.front());
    // Walks both ways side by side. A new record's count of 1 matches the first name, and seven
    // checks over three levels pass the end of the list twice.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(walked.LevelAtProgress(), walked.currentLevelName()) << "after " << i << " completions";
        walked.UserCompletedLevel();
    }
    EXPECT_EQ(ClassicProgress().LevelAtProgress(), "") << "no list";
    EXPECT_FALSE(ClassicProgress().Lists(""));
    EXPECT_TRUE(walked.Lists("Level_10"));
    EXPECT_FALSE(walked.Lists("level_10")) << "names are matched exactly";
}

TEST(ClassicProgress, LevelsCompletedStopsAtTheLargestCount) {
    ClassicProgress progress;
    EXPECT_EQ(progress.LevelsCompleted(), 1) << "a new player is on level 1";
    progress.SetGameLevelsNames({"Level_1"});
    // One more would overflow a 32-bit signed integer, so completing a level has to leave the
    // count at its maximum.
    progress.SetLevelsCompleted(std::numeric_limits<std::int32_t>::max());
    progress.UserCompletedLevel();
    EXPECT_EQ(progress.LevelsCompleted(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
