// The bot: its pace by loss streak, its finds drawn on the table with its own
// drawer and colour, flying to its own counter, and its stop at completion.
#include <set>

#include "engine/time/Time.h"
#include "events/MultiplayerEventManager.h"
#include "match/MultiplayerBotLineDrawer.h"
#include "match/MultiplayerGameData.h"
#include "match/MultiplayerWordFoundStarAnimationManager.h"
#include "grid/LineDrawer.h"
#include "match/MatchFixture.h"

namespace matchtest {
namespace {

// Calls the range function directly, without a scene. A streak of 1 gives the quickest bot, 5 to
// 15 seconds, and each further loss slows it down until 5, after which the range stays at 12 to
// 21: a streak of 40 reads the same as 5.
TEST(MatchBotPace, TheLossStreakSetsTheRangeOfWaits) {
    const struct {
        std::int32_t streak;
        float min, max;
    } cases[] = {
        {0, 12.0f, 21.0f},  // no match finished yet
        {1, 5.0f, 15.0f},   {2, 7.5f, 16.0f}, {3, 9.0f, 18.0f}, {4, 11.0f, 20.0f},
        {5, 12.0f, 21.0f},  {40, 12.0f, 21.0f},
        {-2, 12.0f, 21.0f},  // a damaged preference reads as the slowest
    };
    for (const auto& c : cases) {
        const auto interval = MultiplayerBotManager::IntervalForLossStreak(c.streak);
        EXPECT_FLOAT_EQ(interval.minTime, c.min) << "L = " << c.streak;
        EXPECT_FLOAT_EQ(interval.maxTime, c.max) << "L = " << c.streak;
    }
}

class MatchStreak : public MatchSceneTest {};

// The stored number drops by one on a win and rises by one on a loss, with 1 as the floor: 3 won
// gives 2, 2 lost gives 3, and 1 won stays at 1. An absent or negative value also ends at 1.
TEST_F(MatchStreak, AWinLowersTheStreakALossRaisesItNeverBelowOne) {
    const struct {
        // Since -1 marks an absent key, this table cannot test a stored -1.
        int stored;  // -1: absent
        bool won;
        int expected;
    } cases[] = {
        {-1, true, 1}, {-1, false, 1}, {1, true, 1}, {3, true, 2}, {2, false, 3}, {0, false, 1}, {-5, true, 1},
    };
    for (const auto& c : cases) {
        // Clears what the previous case left, so that an absent key is really absent.
        engine::Preferences::Shared().DeleteAll();
        if (c.stored != -1)
            engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::MILTIPLAYER_LOSS_IN_A_RAW, c.stored);
        // The argument says whether the match was won, so true lowers the streak, whatever the
        // name suggests.
        MultiplayerGameManager::SetPlayerLostInARaw(c.won);
        EXPECT_EQ(MultiplayerGameData::LossStreak(), c.expected) << "stored " << c.stored << (c.won ? " won" : " lost");
    }
}

class MatchBot : public MatchSceneTest {};

TEST_F(MatchBot, FindsWordsAtIntervalsWithinTheRangeOfItsStreak) {
    const struct {
        int streak;
        float min, max;
    } cases[] = {{1, 5.0f, 15.0f}, {3, 9.0f, 18.0f}, {0, 12.0f, 21.0f}};
    for (const auto& c : cases) {
        // Written before the scene is loaded, so the bot starts with this streak.
        engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::MILTIPLAYER_LOSS_IN_A_RAW, c.streak);
        std::vector<double> finds;
        // Lives for one round of the loop, so the finds of one streak are not added to those of
        // the next.
        engine::Subscription watch(MultiplayerEventManager::BootDidFoundAWord, [&](const LevelWord&) {
            finds.push_back(engine::Time::time());
        });
        ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow("MultiplayerScene"));
        // Taken right after the load, before any frame is advanced, so the first wait is measured
        // from the start of the match.
        const double start = engine::Time::time();
        ASSERT_NE(Bot(), nullptr);
        // Long enough for three waits of the greatest length and a second to spare: for a streak
        // of 1 that is 3 * 15 + 1 = 46 seconds, which is why three finds can be demanded.
        Advance(3 * c.max + 1);
        ASSERT_GE(finds.size(), 3u) << "L = " << c.streak;
        double previous = start;
        for (double at : finds) {
            // A frame of slack each side: the waits run on frame time.
            EXPECT_GE(at - previous, c.min - 0.05) << "L = " << c.streak;
            EXPECT_LE(at - previous, c.max + 0.05) << "L = " << c.streak;
            // Each wait is measured from the find before it, so small frame errors do not add up
            // over the run.
            previous = at;
        }
    }
}

TEST_F(MatchBot, ItsFindIsCrossedOffDrawnInItsColourAndCountedOnItsOwnCounter) {
    SlowBot();
    Open();
    // With the bot stopped, the one find in this test is the one raised by hand below, and the
    // counts can be exact.
    StopBot();
    const LevelWord word = ListedWords().front();
    int bubbles = 0;
    auto* botStars = Find("Canvas/SafeArea/Effects")->GetComponent<MultiplayerWordFoundStarAnimationManager>();
    ASSERT_NE(botStars, nullptr);
    // The landing sound may be over long before the four seconds are, so it is counted at each
    // landing and the highest count kept. The returned subscription must stay in scope for the
    // callback to keep running.
    auto landed = botStars->ListenToSingleObjectCompleted(
        [&] { bubbles = std::max(bubbles, Sounding(SoundManager::Effect::BubbleBurst2)); });
    MultiplayerEventManager::CallBootDidFoundAWord(word);
    // The bot's find is heard as the Wrong effect. It is checked before any frame passes, while
    // the sound is still playing.
    EXPECT_EQ(Sounding(SoundManager::Effect::Wrong), 1) << "the bot's find is not heard";
    Advance(4.0);  // every star landed
    EXPECT_GE(bubbles, 1) << "the bot's stars land silently";

    ASSERT_NE(Entry(word.Word), nullptr);
    EXPECT_TRUE(Entry(word.Word)->found());
    EXPECT_EQ(BarsIn(MultiplayerGameData::botPlayerColor()), 1);
    EXPECT_EQ(BarsIn(MultiplayerGameData::localPlayerColor()), 0);
    // The counter shows letters and not words: a word lying on five cells adds 5.
    EXPECT_EQ(Text(kBotCount), std::to_string(word.CoordinatesdInGrid.size()));
    EXPECT_EQ(Text(kPlayerCount), "0");
    EXPECT_EQ(Controller()->botScore(), static_cast<int>(word.CoordinatesdInGrid.size()));
    // The player can no longer score it.
    Drag(word);
    // Dragging a word the bot already has must neither score nor leave a bar in the player's
    // colour.
    EXPECT_EQ(Controller()->playerScore(), 0);
    EXPECT_EQ(BarsIn(MultiplayerGameData::localPlayerColor()), 0);
}

TEST_F(MatchBot, AFindDuringThePlayersDragLeavesTheDraggedBarAlone) {
    SlowBot();
    Open();
    StopBot();
    const std::vector<LevelWord> words = ListedWords();
    const LevelWord& mine = words[0];
    const LevelWord& bots = words[1];
    engine::GameObject* first = CellObject(mine.CoordinatesdInGrid.front());
    engine::GameObject* last = CellObject(mine.CoordinatesdInGrid.back());
    ASSERT_TRUE(first && last);
    // Began and Moved without Ended keep the drag open, so the bot's find arrives while the
    // player's bar is still following the finger.
    Touch(engine::TouchPhase::Began, *first);
    Touch(engine::TouchPhase::Moved, *last);
    LineDrawer* bar = Find(kBars)->GetComponent<LineDrawer>();
    ASSERT_NE(bar, nullptr);
    engine::GameObject* dragged = bar->currentLine();
    ASSERT_NE(dragged, nullptr);

    MultiplayerEventManager::CallBootDidFoundAWord(bots);
    Frames(1);
    // The pointers are compared, so replacing the bar with a similar one fails as well.
    EXPECT_EQ(bar->currentLine(), dragged) << "the bot's find took the player's bar";
    // An object marked for destruction can still be the current line for a moment, so the mark is
    // checked separately.
    EXPECT_FALSE(dragged->IsDestroyPending());

    Touch(engine::TouchPhase::Ended, *last);
    Frames(1);
    EXPECT_EQ(BarsIn(MultiplayerGameData::localPlayerColor()), 1);
    EXPECT_EQ(BarsIn(MultiplayerGameData::botPlayerColor()), 1);
    // The drag that was interrupted must still count in full when the finger lifts.
    EXPECT_EQ(Controller()->playerScore(), static_cast<int>(mine.CoordinatesdInGrid.size()));
}

TEST_F(MatchBot, StopsAtOnceWhenTheLevelIsComplete) {
    // The quickest range, so that a bot still running would show itself soon: with waits of 15
    // seconds at most, 40 seconds would bring at least two more finds.
    engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::MILTIPLAYER_LOSS_IN_A_RAW, 1);
    Open();
    int botFinds = 0;
    engine::Subscription watch(MultiplayerEventManager::BootDidFoundAWord, [&](const LevelWord&) { ++botFinds; });
    for (const LevelWord& word : ListedWords())
        if (GameplayData::Shared().IsWordFound(word.Word, word.Availability)) Drag(word);
    ASSERT_NE(Bot(), nullptr);
    EXPECT_FALSE(Bot()->isBotActive());
    // The bot may have found something before the end, so the count is compared with this value
    // and not with zero.
    const int atCompletion = botFinds;
    Advance(40);
    EXPECT_EQ(botFinds, atCompletion);
}

TEST_F(MatchBot, ASeededRunReplaysTheSameTableAndTheSameFinds) {
    engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::MILTIPLAYER_LOSS_IN_A_RAW, 1);
    const auto play = [&] {
        // Seeded before the load, because the table and the bot's waits are both drawn after it.
        engine::Random::Shared().Seed(99);
        std::vector<std::string> finds;
        engine::Subscription watch(MultiplayerEventManager::BootDidFoundAWord,
                                   [&](const LevelWord& w) { finds.push_back(w.Word); });
        // An EXPECT, because ASSERT can only be used where the function returns void and this
        // lambda returns a pair.
        EXPECT_TRUE(engine::SceneManager::Instance().LoadSceneNow("MultiplayerScene"));
        Advance(40);
        std::string table;
        for (const LevelWord& w : GameplayData::Shared().Words) table += w.Word + " ";
        return std::pair{table, finds};
    };
    const auto once = play();
    const auto again = play();
    EXPECT_EQ(once.first, again.first);
    EXPECT_EQ(once.second, again.second);
    // Keeps the comparison from passing on two empty lists. Waits of up to 15 seconds guarantee
    // only two finds in 40, so the third depends on the seed, and another seed may need a longer
    // run.
    ASSERT_GE(once.second.size(), 3u);
}

TEST_F(MatchBot, ItsWaitsComeFromOneGeneratorNotOneSequenceRepeated) {
    engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::MILTIPLAYER_LOSS_IN_A_RAW, 1);
    std::vector<double> finds;
    engine::Subscription watch(MultiplayerEventManager::BootDidFoundAWord,
                               [&](const LevelWord&) { finds.push_back(engine::Time::time()); });
    ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow("MultiplayerScene"));
    Advance(60);
    // Four finds give three gaps to compare. The wait before the first find is left out, since the
    // loop starts from the second.
    ASSERT_GE(finds.size(), 4u);
    std::set<long> waits;  // in frames
    // Gaps are rounded to whole frames at 60 a second, so tiny differences in time do not pass for
    // different waits; the set then drops the equal ones.
    for (std::size_t i = 1; i < finds.size(); ++i) waits.insert(std::lround((finds[i] - finds[i - 1]) * 60));
    EXPECT_GE(waits.size(), 2u) << "every wait was the same: the draws repeat one sequence";
}

}  // namespace
}  // namespace matchtest
