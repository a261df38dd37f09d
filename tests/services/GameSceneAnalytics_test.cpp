// The game scenes' reports: each event with the number of the level being
// played and the mode's name, read when the scene starts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AnalyticsFixture.h"
#include "events/EventManager.h"
#include "play/PlayContextBuilder.h"
#include "play/analytics/GameSceneAnalyticsManager.h"
#include "calendar/CalendarGamePlayData.h"
#include "play/analytics/CategoryGameSceneAnalyticsManager.h"
#include "play/modes/ArcadePlayMode.h"
#include "play/modes/CategoryPlayMode.h"
#include "play/modes/DailyPlayMode.h"
#include "play/modes/ClassicPlayMode.h"
#include "play/modes/MatchPlayMode.h"
#include "play/modes/TutorialPlayMode.h"
#include "progress/ArcadeGameData.h"
#include "progress/Category.h"
#include "progress/GameData.h"
#include "settings/ConstantsPlayerPrefs.h"

namespace analytics_test {
namespace {

// Checks what the game scenes write to the analytics event file by building a small scene with one
// reporter, firing the game's events and reading the file back. Each parameterised case sets the
// records first and then starts the scene, because the reporter takes its level number at the
// start. Analytics is started before the scene, and the reporter gets its play context before its
// first frame. The later tests cover the category scene, which has its own reporter, and a
// reporter whose scene is gone.
struct SceneCase {
    const char* name;
    // A factory, so the mode is created when the test runs and not while the suite is being
    // registered.
    std::function<std::shared_ptr<const PlayMode>()> mode;
    std::function<void()> prepare;  // the records as the scene finds them
    int level;
    const char* gameMode;
};

// Found by GoogleTest through the argument's namespace; without it a case would be printed as raw
// bytes.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

class GameSceneAnalyticsTest : public AnalyticsTest, public ::testing::WithParamInterface<SceneCase> {
protected:
    GameSceneAnalyticsManager& StartScene(std::shared_ptr<const PlayMode> mode) {
        StartedManager();
        GameSceneAnalyticsManager* reporter = nullptr;
        // The local is captured by reference, so the scene must be built before this method
        // returns; the frame below then lets the reporter start.
        LoadScene("Reporting", [&reporter, mode](engine::Scene& scene) {
            reporter = &scene.CreateObject("Managers").AddComponent<GameSceneAnalyticsManager>();
            reporter->playContext = MakePlayContext(mode);
        });
        Frames(1);
        return *reporter;
    }
};

TEST_P(GameSceneAnalyticsTest, ACompletedLevelReportsItsNumberAndMode) {
    const SceneCase& c = GetParam();
    c.prepare();
    StartScene(c.mode());
    // What changes during the level must not change the number reported.
    GameData::Shared().Classic().SetLevelsCompleted(GameData::Shared().Classic().LevelsCompleted() + 1);
    // Differs from the 4 set for the match case, so a number read late would show up as 99.
    engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::MULTIPLAYER_MATCH_PLAYED, 99);
    EventManager::CallUsedDidCompleteLevel();

    const auto events = StoredEvents();
    // Exactly one event: neither the start of the scene nor a second listener may add another.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "player_complete_level");
    EXPECT_EQ(events[0]["params"], (nlohmann::json{{"game_mode", c.gameMode}, {"level_num", c.level}}));
}

// The daily puzzle has its date as its number: 2027 * 10000 + 1 * 100 + 2 gives 20270102. The
// tutorial shares the name Normal with the classic mode and reports 0 with no matches played.
INSTANTIATE_TEST_SUITE_P(
    EachMode, GameSceneAnalyticsTest,
    ::testing::Values(
        SceneCase{"classic level 12", [] { return std::make_shared<ClassicPlayMode>(); },
                  [] { GameData::Shared().Classic().SetLevelsCompleted(12); }, 12, "Normal"},
        SceneCase{"match after 4 matches", [] { return std::make_shared<MatchPlayMode>(); },
                  [] { engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::MULTIPLAYER_MATCH_PLAYED, 4); }, 4,
                  "Multiplayer"},
        SceneCase{"tutorial", [] { return std::make_shared<TutorialPlayMode>(); },
                  [] { engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::MULTIPLAYER_MATCH_PLAYED, 0); }, 0,
                  "Normal"},
        SceneCase{"arcade level 3", [] { return std::make_shared<ArcadePlayMode>(); },
                  [] { ArcadeGameData::Shared().currentLevelNumber = 3; }, 3, "Arcade"},
        SceneCase{"daily puzzle of 2 January 2027", [] { return std::make_shared<DailyPlayMode>(); },
                  [] { CalendarGamePlayData::Shared().dateToPlay = CalendarDate{2027, 1, 2}; }, 20270102, "Daily"}));

// The category scene: the category's name and level position, and its unlock.
TEST_F(GameSceneAnalyticsTest, TheCategorySceneReportsItsCategory) {
    Category animals("Animali");
    animals.SetCategoryName("Animali");
    animals.SetCurrentLevelIndex(4);
    // The selection is a raw pointer to a local here, so the old one is kept and put back before
    // the category goes out of scope.
    Category* const before = GameData::Shared().Modes().currentSelectedCategory();
    GameData::Shared().Modes().SetCurrentSelectedCategory(&animals);
    StartedManager();
    // Not StartScene, since that adds the general reporter instead of the category's.
    LoadScene("Category", [](engine::Scene& scene) {
        scene.CreateObject("Managers").AddComponent<CategoryGameSceneAnalyticsManager>().playContext =
            MakePlayContext(std::make_shared<CategoryPlayMode>());
    });
    Frames(1);
    EventManager::CallUserDidRequestFindUndiscoverLetter();
    EventManager::CallUserDidUnlockCategory();
    animals.SetCurrentLevelIndex(5);  // the level just completed moved the category on
    EventManager::CallUsedDidCompleteLevel();
    // Ends the scene while its category is still selected, so the reporter does not see the switch
    // back.
    EmptyScene();
    GameData::Shared().Modes().SetCurrentSelectedCategory(before);

    const auto events = StoredEvents();
    ASSERT_EQ(events.size(), 3u);
    const std::vector<std::pair<const char*, nlohmann::json>> expected = {
        {"player_help_tapped", {{"cat_name", "Animali"}, {"level_num", 4}}},
        {"category_unlocked", {{"cat_name", "Animali"}}},
        {"player_complete_level_in_category", {{"cat_name", "Animali"}, {"level_num", 5}}},
    };
    // Compared by position, so the events must also be stored in the order they were fired.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i]["event"], expected[i].first);
        EXPECT_EQ(events[i]["params"], expected[i].second) << expected[i].first;
    }
}

TEST_F(GameSceneAnalyticsTest, HintsRatingAndHiddenWordsCarryTheLevel) {
    GameData::Shared().Classic().SetLevelsCompleted(7);
    GameSceneAnalyticsManager& reporter = StartScene(std::make_shared<ClassicPlayMode>());
    EventManager::CallUserDidRequestFindUndiscoverLetter();
    EventManager::CallUserDidClickRatingButton();
    // These two are called on the reporter itself and not through an event.
    reporter.PlayerFoundAllHiddenWord();
    reporter.PlayerDiscoveredFirstHiddenWord();

    const auto events = StoredEvents();
    ASSERT_EQ(events.size(), 4u);
    const std::vector<std::pair<const char*, nlohmann::json>> expected = {
        {"player_help_tapped", {{"cat_name", "Normale Mode"}, {"level_num", 7}}},
        {"player_did_click_on_share", {{"level_num", 7}}},
        {"player_did_found_hidden_words", {{"level_num", 7}}},
        {"player_did_found_first_hidden_word", {{"level_num", 7}}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i]["event"], expected[i].first);
        EXPECT_EQ(events[i]["params"], expected[i].second) << expected[i].first;
    }
}

TEST_F(GameSceneAnalyticsTest, AReporterOfAnEndedSceneSendsNothing) {
    StartScene(std::make_shared<ClassicPlayMode>());
    EmptyScene();
    EventManager::CallUsedDidCompleteLevel();
    EventManager::CallUserDidRequestFindUndiscoverLetter();
    // True as well when the file was never created, since the fixture deletes it before each test.
    EXPECT_TRUE(StoredEvents().empty());
}

}  // namespace
}  // namespace analytics_test
