/*
 * Takes a GameplayData record through the life of a level: starting it, finding words through the
 * static event hubs, querying and picking the remaining ones, and completing it. The fixture
 * enables a record of its own, because hub calls reach enabled records only, and Start then loads
 * the words. A find is recorded in WordsFound, which the queries and both pickers consult, and may
 * also add to StarsGained. The lifecycle tests manage their records without the fixture to watch
 * subscriptions come and go.
 */
#include "progress/GameplayData.h"

#include <map>
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "events/EventManager.h"
#include "events/MultiplayerEventManager.h"
#include "grid/LineDrawerColorPalletManager.h"

namespace {

using enum WordStatus;

// All words share one cell, so tests built on this helper tell them apart by text and status.
LevelWord Word(std::string_view text, WordStatus status) { return LevelWord({{0, 0}}, text, status); }

// A record of its own, enabled as the shared one would be.
class GameplayDataTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test gets a fresh record with its
    // own subscriptions.
    void SetUp() override { data.Enable(); }
    // The table is filled with A whatever the words are; these tests never look for a word in it.
    void Start(std::vector<LevelWord> words, std::int32_t stars = 0) {
        data.Init("Level_1", LetterTable(3, 3, u'A'), std::move(words), "Theme", stars);
    }
    GameplayData data;
};

TEST_F(GameplayDataTest, InitStartsALevelAndClearsTheFinds) {
    // Leftovers are planted first, so the empty lists below are the work of Init and not of a
    // fresh record.
    data.WordsFound.push_back(Word("OLD", Visibile));
    data.ColorsUsed.push_back(engine::Color::White());
    Start({Word("CAT", Visibile)}, 7);
    EXPECT_EQ(data.levelName, "Level_1");
    EXPECT_EQ(data.levelArgument, "Theme");
    EXPECT_EQ(data.StarsGained, 7);
    EXPECT_EQ(data.Table, LetterTable(3, 3, u'A'));
    EXPECT_TRUE(data.WordsFound.empty());
    EXPECT_TRUE(data.ColorsUsed.empty());
}

TEST_F(GameplayDataTest, WordQueriesBeforeAndAfterTheFind) {
    Start({Word("CAT", Visibile), Word("DOG", PartiallyHidden), Word("EMU", Hidden)});
    struct Query {
        const char* text;
        WordStatus status;
        bool inLevel, stillToFindBefore, stillToFindAfter;
    };
    // The status works as a filter: CAT exists as Visibile, so asking for it as Hidden finds
    // nothing. Capitals matter too.
    const Query queries[] = {
        {"CAT", Visibile, true, true, false},
        {"CAT", Hidden, false, false, false},        // listed, never a hidden word
        {"CAT", PartiallyHidden, false, false, false},
        {"cat", Visibile, false, false, false},      // exact comparison
        {"DOG", PartiallyHidden, true, true, true},  // not found in this test
        {"EMU", Hidden, true, true, false},
        {"COW", Visibile, false, false, false},
    };
    for (const Query& q : queries) {
        EXPECT_EQ(data.IsWordInLevel(q.text, q.status), q.inLevel) << q.text;
        // IsWordFound answers true while a word of that text and status is still to find. It is
        // false for a found word and equally for one that the level lacks, such as COW.
        EXPECT_EQ(data.IsWordFound(q.text, q.status), q.stillToFindBefore) << q.text;
    }
    // Listed and hidden words are announced through different events; both must end up among the
    // finds.
    EventManager::CallUserDidFoundWord(data.Words[0]);
    EventManager::CallUserDidFoundAHiddenWord(data.Words[2]);
    for (const Query& q : queries) {
        // Finding words does not change which words belong to the level.
        EXPECT_EQ(data.IsWordInLevel(q.text, q.status), q.inLevel) << q.text << " after";
        EXPECT_EQ(data.IsWordFound(q.text, q.status), q.stillToFindAfter) << q.text << " after";
    }
}

TEST_F(GameplayDataTest, ATextListedAndHiddenCountsAsOneWord) {
    for (WordStatus foundAs : {Visibile, Hidden}) {
        SCOPED_TRACE(static_cast<int>(foundAs));
        // Starts the level again on each pass, which clears the find of the previous one.
        Start({Word("CAT", Visibile), Word("CAT", Hidden)});
        // A reference into data.Words stays valid, since finds are added to WordsFound instead.
        const LevelWord& found = foundAs == Visibile ? data.Words[0] : data.Words[1];
        if (foundAs == Visibile) EventManager::CallUserDidFoundWord(found);
        else EventManager::CallUserDidFoundAHiddenWord(found);
        EXPECT_EQ(data.WordsFound.size(), 1u);
        // A find is matched by text alone, so finding either entry settles both.
        EXPECT_FALSE(data.IsWordFound("CAT", Visibile));
        EXPECT_FALSE(data.IsWordFound("CAT", Hidden));
    }
}

TEST_F(GameplayDataTest, StarsComeFromListedWordsOnly) {
    // HORSE takes the stars from 3 to 8. EMU is hidden and pays nothing, and the opponent's word
    // is recorded without paying.
    Start({Word("HORSE", Visibile), Word("EMU", Hidden), Word("CITTÀ", Visibile)}, 3);
    EventManager::CallUserDidFoundWord(data.Words[0]);
    EXPECT_EQ(data.StarsGained, 3 + 5);
    EventManager::CallUserDidFoundAHiddenWord(data.Words[1]);
    EXPECT_EQ(data.StarsGained, 8);
    MultiplayerEventManager::CallBootDidFoundAWord(data.Words[2]);
    EXPECT_EQ(data.StarsGained, 8);  // the opponent's find pays the opponent
    EXPECT_EQ(data.WordsFound.size(), 3u);
    // A text found again still adds its letters; the list keeps one entry.
    EventManager::CallUserDidFoundWord(data.Words[0]);
    EXPECT_EQ(data.StarsGained, 13);
    EXPECT_EQ(data.WordsFound.size(), 3u);
}

// À takes two bytes in UTF-8 but one 16-bit unit, so the word pays 5 stars where a byte count
// would give 6.
TEST_F(GameplayDataTest, StarsCountSixteenBitLetters) {
    Start({Word("CITTÀ", Visibile)});
    EventManager::CallUserDidFoundWord(data.Words[0]);
    EXPECT_EQ(data.StarsGained, 5);
}

TEST_F(GameplayDataTest, CompletingTheLevelClearsFindsAndColoursButKeepsStars) {
    Start({Word("CAT", Visibile)});
    EventManager::CallUserDidFoundWord(data.Words[0]);
    LineDrawerColorPalletManager::LinewDrawerDidUseColor.Raise(engine::Color(0.5f, 0.25f, 1.0f));
    // Makes sure that there is a colour to clear before the level is completed.
    ASSERT_EQ(data.ColorsUsed, (std::vector<engine::Color>{{0.5f, 0.25f, 1.0f}}));
    EventManager::CallUsedDidCompleteLevel();
    EXPECT_TRUE(data.WordsFound.empty());
    EXPECT_TRUE(data.ColorsUsed.empty());
    EXPECT_EQ(data.StarsGained, 3);
}

TEST_F(GameplayDataTest, FirstAvailableWordIgnoresAvailability) {
    Start({Word("ONE", Visibile), Word("TWO", Hidden), Word("SIX", PartiallyHidden)});
    struct Case {
        std::vector<LevelWord> found, excluded;
        std::optional<std::string> expected;
    };
    // Words are tried in the level's order, and one is skipped when its text is among the finds or
    // the excluded words. TWO is skipped in the third case although it is excluded as Visibile and
    // listed as Hidden.
    const Case cases[] = {
        {{}, {}, "ONE"},
        {{Word("ONE", Visibile)}, {}, "TWO"},  // a hidden word before every unfound listed word
        {{Word("ONE", Visibile)}, {Word("TWO", Visibile)}, "SIX"},
        {{}, {Word("ONE", Hidden), Word("TWO", Hidden), Word("SIX", Hidden)}, std::nullopt},
        {{Word("ONE", Visibile), Word("TWO", Hidden), Word("SIX", Visibile)}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Assigned directly, so each case has exactly these finds, with nothing left from the one
        // before.
        data.WordsFound = c.found;
        const std::optional<LevelWord> first = data.GetFirstAvailableWord(c.excluded);
        EXPECT_EQ(first ? std::optional(first->Word) : std::nullopt, c.expected);
    }
}

// With TWO found and TEN excluded, ONE and SIX remain and each is expected about 300 times in 600
// draws. The bound of 240 lies almost five standard deviations lower, and the fixed seed makes the
// result repeatable.
TEST_F(GameplayDataTest, RandomWordIsUniformOverTheWordsStillToFind) {
    Start({Word("ONE", Visibile), Word("TWO", Visibile), Word("SIX", Hidden), Word("TEN", Visibile)});
    data.AddWordToWordsFound(data.Words[1]);
    const std::vector<LevelWord> excluded{Word("TEN", Visibile)};
    engine::Random::Shared().Seed(11);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 600; ++i) ++drawn[data.GetFirstAvailableRandomWord(excluded)->Word];
    // Checked before the lookups below, because operator[] would insert a missing name.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn["ONE"], 240);
    EXPECT_GT(drawn["SIX"], 240);

    // TWO is added a second time here, which has no effect. With nothing left to find, both
    // pickers return no word.
    for (const LevelWord& word : data.Words) data.AddWordToWordsFound(word);
    EXPECT_EQ(data.GetFirstAvailableRandomWord(), std::nullopt);
    EXPECT_EQ(data.GetFirstAvailableWord(), std::nullopt);
}

TEST_F(GameplayDataTest, AddAndResetWordsFound) {
    Start({Word("CAT", Visibile)});
    data.AddWordToWordsFound(Word("CAT", Visibile));
    // Another cell and another status, but the same text, so it is not added: CAT and ZEBRA make
    // two.
    data.AddWordToWordsFound(LevelWord({{5, 5}}, "CAT", Hidden));
    data.AddWordToWordsFound(Word("ZEBRA", Visibile));  // not a word of the level: still recorded
    EXPECT_EQ(data.WordsFound.size(), 2u);
    data.StarsGained = 4;
    data.ColorsUsed.push_back(engine::Color::Black());
    // Unlike completing a level, this clears the finds only and keeps the colours.
    data.ResetWordFoundEditor();
    EXPECT_TRUE(data.WordsFound.empty());
    EXPECT_EQ(data.StarsGained, 4);
    EXPECT_EQ(data.ColorsUsed.size(), 1u);
}

TEST(GameplayDataLifecycle, HandlersRunOnlyWhileEnabledAndOnce) {
    GameplayData data;
    data.Init("L", LetterTable(), {LevelWord({}, "CAT", WordStatus::Visibile)}, "", 0);
    const LevelWord cat = data.Words[0];
    EventManager::CallUserDidFoundWord(cat);
    EXPECT_EQ(data.StarsGained, 0);

    data.Enable();
    // A second Enable must not subscribe twice, or CAT would pay 6 stars below instead of 3.
    data.Enable();
    EXPECT_TRUE(data.IsEnabled());
    EventManager::CallUserDidFoundWord(cat);
    EXPECT_EQ(data.StarsGained, 3);

    data.Disable();
    // Disabling twice is allowed too, and it also detaches the handler for colours.
    data.Disable();
    EXPECT_FALSE(data.IsEnabled());
    EventManager::CallUserDidFoundWord(cat);
    LineDrawerColorPalletManager::LinewDrawerDidUseColor.Raise(engine::Color::White());
    EXPECT_EQ(data.StarsGained, 3);
    EXPECT_TRUE(data.ColorsUsed.empty());

    // Taken as a baseline because other records, such as the shared one, may already have handlers
    // here.
    const std::size_t before = EventManager::UserDidFoundAWord.HandlerCount();
    {
        GameplayData scoped;
        scoped.Enable();
        EXPECT_EQ(EventManager::UserDidFoundAWord.HandlerCount(), before + 1);
    }
    EXPECT_EQ(EventManager::UserDidFoundAWord.HandlerCount(), before);  // destroyed records leave no handler
}

TEST(GameplayDataLifecycle, SharedRecordIsOneEnabledInstance) {
    GameplayData& shared = GameplayData::Shared();
    EXPECT_EQ(&shared, &GameplayData::Shared());
    EXPECT_TRUE(shared.IsEnabled());
    // The shared record outlives a single test, so its stars and finds are set to a known state
    // first.
    shared.Init("Shared", LetterTable(), {LevelWord({}, "OWL", WordStatus::Visibile)}, "", 0);
    EventManager::CallUserDidFoundWord(shared.Words[0]);
    EXPECT_EQ(shared.StarsGained, 3);
    EventManager::CallUsedDidCompleteLevel();
    EXPECT_TRUE(shared.WordsFound.empty());
}

}  // namespace
