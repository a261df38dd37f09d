// What each way of playing answers, and which one a scene registered
// without one is played in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "play/modes/ArcadePlayMode.h"
#include "play/modes/CategoryPlayMode.h"
#include "play/modes/ClassicPlayMode.h"
#include "play/modes/DailyPlayMode.h"
#include "play/modes/MatchPlayMode.h"
#include "play/modes/PlayModeForScene.h"
#include "play/modes/TutorialPlayMode.h"

namespace {

struct Answers {
    std::string name;
    bool keepsLevelInPlayFile;
    bool advancesClassicLevel;
    std::string leaveDestination;
    bool titleShowsArcadeLevel;
    bool numberShowsCategoryLevel;
    bool barsInPlayerColour;
    bool playsMatch = false;
};

Answers AnswersOf(const PlayMode& mode) {
    return {std::string(mode.Name()),       mode.KeepsLevelInPlayFile(),     mode.AdvancesClassicLevel(),
            mode.LeaveDestination(),        mode.TitleShowsArcadeLevel(),    mode.NumberShowsCategoryLevel(),
            mode.RestoresBarsInPlayerColour(), mode.PlaysMatch()};
}

void ExpectAnswers(const PlayMode& mode, const Answers& expected, const std::string& what) {
    const Answers got = AnswersOf(mode);
    EXPECT_EQ(got.name, expected.name) << what;
    EXPECT_EQ(got.keepsLevelInPlayFile, expected.keepsLevelInPlayFile) << what << ": levelData.json";
    EXPECT_EQ(got.advancesClassicLevel, expected.advancesClassicLevel) << what << ": classic progress";
    EXPECT_EQ(got.leaveDestination, expected.leaveDestination) << what << ": leaving";
    EXPECT_EQ(got.titleShowsArcadeLevel, expected.titleShowsArcadeLevel) << what << ": title";
    EXPECT_EQ(got.numberShowsCategoryLevel, expected.numberShowsCategoryLevel) << what << ": level number";
    EXPECT_EQ(got.barsInPlayerColour, expected.barsInPlayerColour) << what << ": restored bars";
    EXPECT_EQ(got.playsMatch, expected.playsMatch) << what << ": a match";
}

// Only the classic level lives in "levelData.json"; the arcade and the match
// leave the classic progress alone; only a category leaves for the category list.
const Answers kClassic{"classic", true, true, "HomeScene", false, false, false};
const Answers kCategory{"category", false, true, "CategoryScene", false, true, false};
const Answers kArcade{"arcade", false, false, "HomeScene", true, false, false};
const Answers kTutorial{"tutorial", false, true, "HomeScene", false, false, false};
const Answers kMatch{"match", false, false, "HomeScene", false, false, true, true};
// The daily puzzle keeps its own file and leads back to the calendar.
const Answers kDaily{"daily", false, false, "CalendarScene", false, false, false};
// Differs from kClassic in its name and in not keeping its level in the play file.
const Answers kUnlisted{"unlisted", false, true, "HomeScene", false, false, false};

TEST(PlayModes, EachModeAnswersForItsWayOfPlaying) {
    const struct {
        std::shared_ptr<const PlayMode> mode;
        Answers expected;
    } cases[] = {
        {std::make_shared<ClassicPlayMode>(), kClassic},   {std::make_shared<CategoryPlayMode>(), kCategory},
        {std::make_shared<ArcadePlayMode>(), kArcade},     {std::make_shared<TutorialPlayMode>(), kTutorial},
        {std::make_shared<MatchPlayMode>(), kMatch},       {std::make_shared<DailyPlayMode>(), kDaily},
    };
    for (const auto& c : cases) ExpectAnswers(*c.mode, c.expected, c.expected.name);
}

TEST(PlayModes, ASceneRegisteredWithoutAModeIsPlayedTheWayItsNameIs) {
    const struct {
        const char* scene;
        Answers expected;
    } cases[] = {
        {"GameScene", kClassic},
        {"GameCategoryScene", kCategory},
        {"GameArcadeScene", kArcade},
        {"TutorialScene", kTutorial},
        {"MultiplayerScene", kMatch},
        {"DailyPuzzleScene", kDaily},
        // Any other scene plays like a classic level without being one: the
        // player's unfinished classic level is not its to overwrite.
        {"HomeScene", kUnlisted},
        {"GridTestScene", kUnlisted},
        {"gamescene", kUnlisted},
        {"", kUnlisted},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<const PlayMode> mode = PlayModeForScene(c.scene);
        ASSERT_NE(mode, nullptr) << c.scene;
        ExpectAnswers(*mode, c.expected, std::string("\"") + c.scene + "\"");
    }
}

}  // namespace
