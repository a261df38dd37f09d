// The arcade run on the real "GameArcadeScene", through real touches: levels
// growing from 7 x 7, one target word at a time, the countdown refilled by
// every find and the run's stars carried from level to level.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/ui/Image.h"
#include "play/arcade/ArcadeWordDisplayer.h"
#include "play/arcade/ButtonTimerBehaviour.h"
#include "progress/ArcadeGameData.h"
#include "progress/Constants.h"
#include "settings/ConstantsPlayerPrefs.h"

namespace scenesplay {
namespace {

inline constexpr const char* kCountdown = "Canvas/SafeArea/WordListPanel/Countdown";

ButtonTimerBehaviour* Countdown() {
    engine::GameObject* bar = GameSceneFixture::Find(kCountdown);
    return bar ? bar->GetComponent<ButtonTimerBehaviour>() : nullptr;
}
ArcadeWordDisplayer* Target() {
    engine::GameObject* list = GameSceneFixture::Find("Canvas/SafeArea/WordListPanel/WordList");
    return list ? list->GetComponent<ArcadeWordDisplayer>() : nullptr;
}
float Fill() {
    engine::GameObject* fill = GameSceneFixture::Find(std::string(kCountdown) + "/Fill");
    engine::Image* image = fill ? fill->GetComponent<engine::Image>() : nullptr;
    return image ? image->fillAmount() : -1;
}
int LetterCount(const std::vector<LevelWord>& words) {
    return std::accumulate(words.begin(), words.end(), 0,
                           [](int n, const LevelWord& w) { return n + static_cast<int>(w.LetterCount()); });
}

// A fresh run, the ads notice already answered (it would pause the countdown).
void StartRun() {
    ArcadeGameData::Shared().Reset();
    engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::FIRST_INTERSTITIAL_SHOWED, 1);
}

struct ArcadeLevelCase {
    int rows, columns, seconds;
};

TEST(ArcadeRun, ThreeLevelsGrowOneTargetAtATimeWithTheStarsCarried) {
    GameSceneFixture game(GameSceneFixture::InScene{Constants::ARCADE_SCENE}, [] { StartRun(); });
    const ArcadeLevelCase levels[] = {{7, 7, 30}, {8, 8, 28}, {9, 9, 25}};
    int stars = 0;
    for (std::size_t n = 0; n < std::size(levels); ++n) {
        SCOPED_TRACE("arcade level " + std::to_string(n + 1));
        ASSERT_EQ(game.ActiveScene(), Constants::ARCADE_SCENE);
        const GameplayData& level = GameplayData::Shared();
        ASSERT_TRUE(level.Table.has_value());
        EXPECT_EQ(level.Table->Rows(), levels[n].rows);
        EXPECT_EQ(level.Table->Columns(), levels[n].columns);
        EXPECT_EQ(level.levelName, "Random Level");
        EXPECT_EQ(level.StarsGained, stars) << "the run's stars start the level";
        EXPECT_EQ(game.Text(kStarLabel), std::to_string(stars));
        ButtonTimerBehaviour* timer = Countdown();
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->maxTimer, levels[n].seconds);
        EXPECT_TRUE(timer->running) << "started when the opening ended";

        const std::vector<LevelWord> words = game.ListedWords();
        ASSERT_GE(words.size(), 4u);
        for (std::size_t i = 0; i < words.size(); ++i) {
            SCOPED_TRACE(words[i].Word);
            ASSERT_NE(Target(), nullptr);
            EXPECT_EQ(Target()->shownWord(), words[i].Word) << "the next word of the list is the target";
            ASSERT_NE(game.Entries().size(), 0u);
            EXPECT_EQ(game.Entries().front()->word(), words[i].Word);
            game.Advance(3.0);
            EXPECT_LT(timer->deltaTime, static_cast<float>(levels[n].seconds) - 2.5f);
            EXPECT_LT(Fill(), 1.0f);
            game.Drag(words[i]);
            if (i + 1 < words.size()) {
                EXPECT_NEAR(timer->deltaTime, static_cast<float>(levels[n].seconds), 0.05f) << "refilled";
                EXPECT_TRUE(timer->running);
            } else {
                EXPECT_FALSE(timer->running) << "stopped with the level complete";
            }
        }
        stars += LetterCount(words);
        EXPECT_EQ(ArcadeGameData::Shared().currentStars, stars);
        EXPECT_EQ(ArcadeGameData::Shared().currentLevelNumber, static_cast<int>(n) + 2);
        // No win popup between arcade levels: the scene reloads with the next one.
        game.Advance(6.0);
        EXPECT_EQ(game.TopPopupName(), "");
        game.Advance(kOpeningSeconds);
    }
    EXPECT_EQ(GameplayData::Shared().Table->Rows(), 10) << "level 4";
}

}  // namespace
}  // namespace scenesplay
