// How a match ends: whoever finds the last word completes the level; the
// player wins on equal or more letters (the result popup, the streak down)
// and loses on fewer (the offer of a new match in its lost form, the streak
// up, the game-over sound). Every find is crossed off whoever found it.
#include <numeric>

#include "events/MultiplayerEventManager.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "match/MatchFixture.h"
#include "match/PopupPlayMultuplayerManager.h"

namespace matchtest {
namespace {

// Describes how the words are shared out, not who wins: PlayerFindsAll and Tie both end in a win
// for the player.
enum class Outcome { PlayerFindsAll, Tie, BotAhead };

struct EndingCase {
    const char* name;
    Outcome outcome;
    bool won;
};

// A word is worth the number of cells it covers, the same measure the match's scores are checked
// against.
int Letters(const LevelWord& w) { return static_cast<int>(w.CoordinatesdInGrid.size()); }

// Indexes of the words the bot is to find for the outcome; none when this table cannot give it.
std::optional<std::vector<std::size_t>> BotShare(const std::vector<LevelWord>& words, Outcome outcome) {
    const std::size_t n = words.size();
    int total = 0;
    for (const LevelWord& w : words) total += Letters(w);
    // Each bit of the mask stands for one word given to the bot, so the loop tries every possible
    // share, 2^n of them. The shift needs n below 32, and the time doubles with each added word.
    for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
        int bot = 0;
        std::vector<std::size_t> share;
        for (std::size_t i = 0; i < n; ++i)
            if (mask & (1u << i)) {
                bot += Letters(words[i]);
                share.push_back(i);
            }
        const int player = total - bot;
        // With words of 4, 5 and 3 letters a tie needs 6 each, which no share gives, so the result
        // is nullopt. BotAhead stops at mask 3, the first two words, with 9 letters against 3. The
        // size check leaves the player at least one word.
        const bool fits = outcome == Outcome::PlayerFindsAll ? share.empty()
                          : outcome == Outcome::Tie          ? (!share.empty() && bot == player)
                                                             : (!share.empty() && bot > player && share.size() < n);
        // The first share that fits is taken. For PlayerFindsAll that is mask 0, the empty share,
        // which is different from having no result.
        if (fits) return share;
    }
    return std::nullopt;
}

// MatchSceneTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MatchEnding : public MatchSceneTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(MatchEnding, TheSideWithMoreLettersWinsATieGoesToThePlayer) {
    const EndingCase& c = GetParam();
    // Starts at 3 so that both directions show: 2 after a win and 4 after a loss, away from the
    // floor of 1.
    engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::MILTIPLAYER_LOSS_IN_A_RAW, 3);
    std::optional<std::vector<std::size_t>> share;
    // Not every table can be split as the case needs, so up to 60 seeds are tried. The loop ends
    // as soon as a share is found, which leaves the matching table open for the rest of the test.
    for (std::uint64_t seed = kSeed; seed < kSeed + 60 && !share; ++seed) {
        engine::Random::Shared().Seed(seed);
        Open();
        StopBot();
        share = BotShare(ListedWords(), c.outcome);
    }
    ASSERT_TRUE(share) << "no table of 60 gives " << c.name;
    int won = 0, lost = 0;
    engine::Subscription onWon(MultiplayerEventManager::UserDidWonMatch, [&] { ++won; });
    int gameOverSounding = 0;
    engine::Subscription onLost(MultiplayerEventManager::UserDidLoseMatch, [&] {
        ++lost;
        // Sampled inside the event, because the sound could be over by the time the ending has
        // been waited out.
        gameOverSounding = Sounding(SoundManager::Effect::GameOver);
    });

    // The player's words first, the bot's last: the bot's last find completes the level.
    const std::vector<LevelWord> words = ListedWords();
    int playerLetters = 0, botLetters = 0;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (std::ranges::find(*share, i) == share->end()) {
            Drag(words[i]);
            playerLetters += Letters(words[i]);
        }
    for (std::size_t i : *share) {
        // The find is raised by hand, as the bot was stopped, so the test decides which words it
        // gets and in what order.
        MultiplayerEventManager::CallBootDidFoundAWord(words[i]);
        botLetters += Letters(words[i]);
        Frames(1);
    }
    Advance(0.6);  // the crossings' pop
    EXPECT_EQ(Controller()->playerScore(), playerLetters);
    EXPECT_EQ(Controller()->botScore(), botLetters);
    for (const LevelWord& w : words) {
        ASSERT_NE(Entry(w.Word), nullptr) << w.Word;
        EXPECT_TRUE(Entry(w.Word)->found()) << w.Word << " is not crossed off";
    }
    // One bar for each word, in the colour of whoever found it, so the two counts add up to the
    // whole list.
    EXPECT_EQ(BarsIn(MultiplayerGameData::localPlayerColor()), static_cast<int>(words.size() - share->size()));
    EXPECT_EQ(BarsIn(MultiplayerGameData::botPlayerColor()), static_cast<int>(share->size()));

    Advance(kEndingSeconds);
    EXPECT_EQ(won, c.won ? 1 : 0);
    EXPECT_EQ(lost, c.won ? 0 : 1);
    // The streak is read after the ending has run, and it must have moved by exactly one step from
    // 3.
    EXPECT_EQ(MultiplayerGameData::LossStreak(), c.won ? 2 : 4);
    if (c.won) {
        EXPECT_EQ(TopPopupName(), "PopupMultiplayerVictory");
    } else {
        EXPECT_EQ(TopPopupName(), "PopupPlayMultiplayer");
        // The offer also appears outside a lost match, so its flag and its text are checked as
        // well as its name.
        auto* offer = TopPopupAs<PopupPlayMultuplayerManager>();
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(offer->isLostMultiplayer);
        EXPECT_EQ(offer->_txtLabel->text(),
                  LocalisationManager::GetLocalisedText(LocalisationKeys::Match::MULTI_POP_PLAY_TEXT_LOSE));
        EXPECT_EQ(gameOverSounding, 1);
    }
    // The ending runs once.
    Advance(kEndingSeconds);
    // A second wait of the same length would bring out an ending that fires again or one that
    // reports both a win and a loss.
    EXPECT_EQ(won + lost, 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, MatchEnding,
                         ::testing::Values(EndingCase{"PlayerFindsAll", Outcome::PlayerFindsAll, true},
                                           EndingCase{"Tie", Outcome::Tie, true},
                                           EndingCase{"BotAhead", Outcome::BotAhead, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class MatchRecords : public MatchSceneTest {};

TEST_F(MatchRecords, AMatchWritesOnlyThePlayerRecordAndLeavesTheClassicLevelAlone) {
    // A classic level in progress before the match.
    ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow("GameScene"));
    Advance(kOpeningSeconds);
    const std::string classicLevel = GameData::Shared().Classic().currentLevelName();
    const std::int32_t completed = GameData::Shared().Classic().LevelsCompleted();
    // Goes through the home screen first, so the classic level has been left and its file is on
    // disk before the match starts.
    ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow("HomeScene"));
    Frames(2);
    // The file's whole text is kept, so that any change the match makes to it can be seen.
    const auto levelFile = engine::ReadTextFile(DataFolder() / "levelData.json");
    ASSERT_TRUE(levelFile);

    SlowBot();
    Open();
    const int played = MultiplayerGameData::MatchesPlayed();
    // The match is counted when it opens, before a single word has been found.
    EXPECT_EQ(played, 1);
    for (const LevelWord& w : ListedWords()) Drag(w);
    Advance(kEndingSeconds);
    // Leaving the match is included in the test, because a save made on the way out could also
    // touch the classic record.
    ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow("HomeScene"));
    Frames(2);

    EXPECT_EQ(engine::ReadTextFile(DataFolder() / "levelData.json"), levelFile) << "the match wrote the classic level";
    EXPECT_EQ(GameData::Shared().Classic().currentLevelName(), classicLevel);
    // The player has just completed a table, and that must not count as a classic level.
    EXPECT_EQ(GameData::Shared().Classic().LevelsCompleted(), completed);
}

}  // namespace
}  // namespace matchtest
