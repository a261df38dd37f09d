// The word list under the grid: rows of three, masked partly hidden words,
// crossing off, the restore of a resumed level, and the screen's labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WordListScene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "events/EventManager.h"
#include "events/MultiplayerEventManager.h"
#include "locale/LocalisationManager.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/ArcadePlayMode.h"
#include "play/modes/CategoryPlayMode.h"
#include "play/modes/ClassicPlayMode.h"
#include "play/modes/MatchPlayMode.h"
#include "progress/GameData.h"
#include "support/LogCapture.h"

namespace {

using testsupport::WordPlacement;
using testsupport::LabelText;
using RowTexts = std::vector<std::vector<std::string>>;

// Four rows of four letters. Word positions below are {row, column} pairs: {0, 3} to {3, 3} is the
// last column, read downwards.
const std::vector<std::string> kTable{"CATS", "OOGX", "WEBK", "LIME"};

// `count` listed words (W1, W2, ...) and a hidden one; cells do not matter here.
std::vector<WordPlacement> Listed(int count) {
    // The hidden word goes in last, so it sits at index `count` and the listed words keep the
    // indices 0 to count - 1.
    std::vector<WordPlacement> words;
    for (int i = 1; i <= count; ++i) words.push_back({"W" + std::to_string(i), {0, 0}, {0, 1}});
    words.push_back({"HID", {1, 0}, {1, 2}, WordStatus::Hidden});
    return words;
}

class WordList : public testsupport::WordListSceneTest {};

TEST_F(WordList, ListsTheWordsThreeToARowAndDropsTheLastRowForSixOrFewer) {
    // Six words fill two rows of three, so the third row is dropped up to that number and a
    // seventh word brings it back. With two words the second row remains, but empty.
    const struct {
        int words;
        RowTexts rows;
    } cases[] = {
        {2, {{"W1", "W2"}, {}}},
        {6, {{"W1", "W2", "W3"}, {"W4", "W5", "W6"}}},
        {7, {{"W1", "W2", "W3"}, {"W4", "W5", "W6"}, {"W7"}}},
        {9, {{"W1", "W2", "W3"}, {"W4", "W5", "W6"}, {"W7", "W8", "W9"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.words) + " words");
        LoadWordList(testsupport::LevelWithWords(kTable, Listed(c.words)));
        EXPECT_EQ(EntryRows(), c.rows);
        EXPECT_EQ(displayer->wordsDisplayed().size(), static_cast<std::size_t>(c.words));
        EXPECT_EQ(crosser->words.size(), static_cast<std::size_t>(c.words));  // started after the list
        EXPECT_EQ(Entry("HID"), nullptr);
    }
}

TEST_F(WordList, TenWordsKeepTheFirstNineAndSayWhy) {
    // The capture has to exist before the list is loaded, since the error is logged while the rows
    // are being filled.
    testsupport::LogCapture log;
    LoadWordList(testsupport::LevelWithWords(kTable, Listed(10)));
    EXPECT_EQ(EntryRows().back(), (std::vector<std::string>{"W7", "W8", "W9"}));
    EXPECT_TRUE(log.Has("no row for word 10", engine::LogLevel::Error));
}

TEST_F(WordList, APartlyHiddenWordIsMaskedUntilFoundThenShownCrossedInTheFoundColour) {
    LoadWordList(testsupport::LevelWithWords(kTable, {{"CAT", {0, 0}, {0, 2}},
                                                      {"SXKE", {0, 3}, {3, 3}, WordStatus::PartiallyHidden}}));
    WordHintManager* entry = Entry("SXKE");
    ASSERT_NE(entry, nullptr);
    // The first letter stays readable and each of the others becomes a star, so the mask still
    // gives away the word's length.
    EXPECT_EQ(entry->wordLabel->text(), "S***");
    EXPECT_FALSE(entry->diagonalLine->activeSelf());
    const engine::Color ink = entry->wordLabel->color();

    EventManager::CallUserDidFoundWord(GameplayData::Shared().Words[1]);
    // Starts at the resting scale and keeps the peak, because by the time of the checks the entry
    // may already have shrunk again.
    float biggest = 1;
    // Stops just short of the pop's end. The two frames run further down carry it over, so the
    // reveal is pinned between frame 29 and frame 31.
    for (int frame = 0; frame < 29; ++frame) {
        Frame();
        biggest = std::max(biggest, entry->transform().localScale().x);
    }
    // Frames sample the pop at intervals and may miss its exact peak of 1.2, hence the tolerance.
    EXPECT_NEAR(biggest, 1.2f, 0.02f);
    EXPECT_EQ(entry->wordLabel->text(), "S***");  // revealed when the pop ends
    Frame(2);
    EXPECT_TRUE(entry->found());
    EXPECT_EQ(entry->wordLabel->text(), "SXKE");
    EXPECT_EQ(entry->wordLabel->color(), entry->wordFoundColor);
    EXPECT_NE(entry->wordLabel->color(), ink);
    EXPECT_TRUE(entry->diagonalLine->activeSelf());
    // The line is as wide as the revealed text, not the masked one, so it has to be sized after
    // the label has changed to SXKE.
    EXPECT_NEAR(entry->diagonalLine->transform().sizeDelta().x, entry->wordLabel->preferredWidth(), 0.5f);
    // Compared exactly: the pop must end on the resting scale itself, or repeated finds would
    // leave an entry slightly larger or smaller.
    EXPECT_EQ(entry->transform().localScale().x, 1);
    EXPECT_FALSE(Entry("CAT")->found());
}

TEST_F(WordList, HiddenWordsUnknownTextsAndRepeatsCrossOffNothingElse) {
    LoadWordList(testsupport::LevelWithWords(kTable, Listed(3)));
    const auto& words = GameplayData::Shared().Words;
    // Listed(3) puts the hidden word at index 3, after W1 to W3. It has no entry, so finding it
    // must leave the list alone.
    EventManager::CallUserDidFoundWord(words[3]);  // the hidden one
    // A copy of W1 with another text but the same cells. It shows that an entry is matched by its
    // text and not by its place on the grid.
    LevelWord stray = words[0];
    stray.Word = "NOPE";
    EventManager::CallUserDidFoundWord(stray);
    // Forty frames outlast the pop, which ends by frame 31, so a wrong crossing would be visible
    // by now.
    Frame(40);
    for (const auto& ref : crosser->words) EXPECT_FALSE(ref->found()) << ref->word();

    MultiplayerEventManager::CallBootDidFoundAWord(words[1]);  // the opponent's finds count too
    Frame(40);
    EXPECT_TRUE(Entry("W2")->found());
    EventManager::CallUserDidFoundWord(words[1]);  // again: replays, stays found
    Frame(40);
    EXPECT_TRUE(Entry("W2")->found());
    EXPECT_EQ(Entry("W2")->wordLabel->text(), "W2");
    EXPECT_FALSE(Entry("W1")->found());
}

TEST_F(WordList, AResumedLevelGetsItsCrossingsAndBarsBackInTheRecordedColours) {
    const Level level = testsupport::LevelWithWords(kTable, {{"CAT", {0, 0}, {0, 2}},
                                                             {"COWL", {0, 0}, {3, 0}},
                                                             {"TGB", {0, 2}, {2, 2}, WordStatus::Hidden},
                                                             {"CEE", {0, 0}, {2, 2}},
                                                             {"SXKE", {0, 3}, {3, 3}}});
    const engine::Color first{0.1f, 0.2f, 0.3f, 0.6f}, second{0.7f, 0.2f, 0.1f, 0.6f};
    // The progress is put into the shared state through this callback, so that the list, the bars
    // and the star label find it there when they restore the level.
    LoadWordList(level, [&](GameplayData& state) {
        state.WordsFound = {state.Words[3], state.Words[2], state.Words[0]};  // CEE, hidden TGB, CAT
        // Three words found but two colours, because a hidden find takes none. Pairing by plain
        // index would look for CAT's colour at position 2, past the end; skipping TGB gives CAT
        // the second colour.
        state.ColorsUsed = {first, second};
        state.StarsGained = 6;
    });
    Frame(40);
    EXPECT_TRUE(Entry("CEE")->found());
    EXPECT_TRUE(Entry("CAT")->found());
    EXPECT_FALSE(Entry("COWL")->found());
    EXPECT_FALSE(Entry("SXKE")->found());

    const auto bars = Bars();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->GetComponent<engine::Image>()->color(), first);   // CEE, the diagonal
    EXPECT_EQ(bars[1]->GetComponent<engine::Image>()->color(), second);  // CAT
    // Cells are 100 apart, so a diagonal step is 141.42. Three letters give 3 x 141.42 - 50 =
    // 374.26, the diagonal bar being shortened by 50. The straight bar of three letters below is
    // simply 300.
    EXPECT_NEAR(bars[0]->transform().sizeDelta().y, 100 * 1.4142135f * 3 - 50, 0.05f);
    EXPECT_NEAR(bars[1]->transform().sizeDelta().y, 300, 0.05f);
    // Restored bars are finished ones: none may stay behind as the line being drawn, or the next
    // drag could alter it.
    EXPECT_EQ(drawer->currentLine(), nullptr);
    EXPECT_EQ(LabelText(stars), "6");
}

TEST_F(WordList, ARecordWithFewerColoursThanFindsStillDrawsEveryBar) {
    testsupport::LogCapture log;
    LoadWordList(testsupport::LevelWithWords(kTable, {{"CAT", {0, 0}, {0, 2}}, {"COWL", {0, 0}, {3, 0}}}),
                 [](GameplayData& state) { state.WordsFound = {state.Words[0], state.Words[1]}; });
    // `ColorsUsed` is not filled in, so neither find has a colour. The bars are drawn all the same
    // and the gap is logged.
    EXPECT_EQ(Bars().size(), 2u);
    EXPECT_TRUE(log.Has("no colour recorded for \"CAT\""));
}

TEST_F(WordList, TheStarCounterCountsLandingsAndLeavesATextThatIsNoNumber) {
    LoadWordList(testsupport::LevelWithWords(kTable, Listed(2)), [](GameplayData& s) { s.StarsGained = 4; });
    EXPECT_EQ(LabelText(stars), "4");
    // The label counts by itself from its restored text: 4 + 1 + 1 - 1 = 5, without StarsGained
    // changing.
    stars->IncreaseValuenAniamtion();
    stars->IncreaseValuenAniamtion();
    stars->DecreaseValueAniamtion();
    EXPECT_EQ(LabelText(stars), "5");
    GameplayData::Shared().StarsGained = 12;
    // Doubling does not add to the label. It shows the stored StarsGained again, so the 5 counted
    // so far is replaced by 12.
    EventManager::CallUserdDidGetDoubleStars();
    EXPECT_EQ(LabelText(stars), "12");

    // The message is logged at Debug level, so the capture is opened at that level.
    testsupport::LogCapture log(engine::LogLevel::Debug);
    stars->gameObject().GetComponentInChildren<engine::Label>()->SetText("many");
    stars->IncreaseValuenAniamtion();
    EXPECT_EQ(LabelText(stars), "many");
    EXPECT_TRUE(log.Has("\"many\" is not a whole number", engine::LogLevel::Debug));
}

TEST_F(WordList, TheTitleIsTheThemeInCapitalsAndTheLevelNumberThePlayersProgress) {
    Level level = testsupport::LevelWithWords(kTable, Listed(2));
    level.levelArgument = "Sea animals";
    GameData::Shared().Classic().SetLevelsCompleted(17);
    LoadWordList(level);
    EXPECT_EQ(LabelText(title), "SEA ANIMALS");
    EXPECT_EQ(LabelText(levelNumber), "17");
}

// The arcade and category scenes show their own numbers.
class ModeLabels : public testsupport::GridSceneTest {
protected:
    // Builds a scene holding one label with a T beside it, and returns that T after one frame. The
    // builder captures `made` and `configure` by reference, so the scene has to be built within
    // this call.
    template <class T>
    T& InScene(const char* sceneName, const std::function<void(T&)>& configure) {
        T* made = nullptr;
        engine::SceneManager::Instance().Register(sceneName, [&](engine::Scene& s) {
            engine::GameObject& o = s.CreateObject("Label");
            o.AddComponent<engine::Label>();
            made = &o.AddComponent<T>();
            // Configured while the scene is still being built, so the number sources are in place
            // before the component first writes its label.
            configure(*made);
        });
        engine::SceneManager::Instance().LoadSceneNow(sceneName);
        engine::Application::Instance().StepFrames(1);
        return *made;
    }
};

TEST_F(ModeLabels, ArcadeTitleAndCategoryLevelNumber) {
    auto& arcade = InScene<TitleLabelManager>(TitleLabelManager::kArcadeScene,
                                              [](TitleLabelManager& t) { t.arcadeLevelNumber = [] { return 4; }; });
    EXPECT_EQ(LabelText(&arcade),
              LocalisationManager::GetLocalisedText("win_pop_sub_01") + " 4");
    // Guards the comparison above: with an empty text on both sides it would pass without showing
    // that the title was translated.
    EXPECT_FALSE(LocalisationManager::GetLocalisedText("win_pop_sub_01").empty());

    // The category index counts from zero and the label from one, so index 0 reads "1".
    auto& category = InScene<NumberOfLevelsLabelManager>(
        NumberOfLevelsLabelManager::kCategoryScene, [](NumberOfLevelsLabelManager& n) { n.categoryLevelIndex = [] { return 0; }; });
    EXPECT_EQ(LabelText(&category), "1");
}

// Handed a play context, the title, the level number and the restored bars
// show what its mode calls for, whatever the scene is called.
TEST_F(WordList, TitleNumberAndRestoredBarsFollowTheModeTheyAreHanded) {
    Level level = testsupport::LevelWithWords(kTable, {{"CAT", {0, 0}, {0, 2}}, {"COWL", {0, 0}, {3, 0}}});
    level.levelArgument = "Sea animals";
    GameData::Shared().Classic().SetLevelsCompleted(17);
    const engine::Color first{0.1f, 0.2f, 0.3f, 0.6f}, second{0.7f, 0.2f, 0.1f, 0.6f}, player{0.77f, 0.87f, 0.67f, 1};
    LoadWordList(level, [&](GameplayData& state) {
        state.WordsFound = {state.Words[0], state.Words[1]};
        state.ColorsUsed = {first, second};
    });
    // The arcade, category and match values are all set at once, so a component that ignores its
    // mode would show a wrong one.
    title->arcadeLevelNumber = [] { return 4; };
    levelNumber->categoryLevelIndex = [] { return 2; };
    restorer->localPlayerColor = player;
    const std::string arcadeTitle = LocalisationManager::GetLocalisedText("win_pop_sub_01") + " 4";

    // Each mode after Classic differs from it in one column: Arcade in the title, Category in the
    // number (index 2 shown as 3), Match in the bars, which all take the local player's colour
    // instead of the recorded ones.
    const struct {
        std::shared_ptr<const PlayMode> mode;
        std::string title;
        std::string number;
        std::vector<engine::Color> bars;
    } cases[] = {
        {std::make_shared<ClassicPlayMode>(), "SEA ANIMALS", "17", {first, second}},
        {std::make_shared<ArcadePlayMode>(), arcadeTitle, "17", {first, second}},
        {std::make_shared<CategoryPlayMode>(), "SEA ANIMALS", "3", {first, second}},
        {std::make_shared<MatchPlayMode>(), "SEA ANIMALS", "17", {player, player}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode->Name()));
        const std::shared_ptr<const PlayContext> context = MakePlayContext(c.mode);
        title->playContext = levelNumber->playContext = restorer->playContext = context;
        title->SetTitle();
        levelNumber->SetLabel();
        // RestoreGrid adds bars without clearing the earlier ones. Loading drew two, so the first
        // case goes from 2 to 4 and the last from 8 to 10; the new ones start at index `before`.
        const std::size_t before = Bars().size();
        restorer->RestoreGrid();
        EXPECT_EQ(LabelText(title), c.title);
        EXPECT_EQ(LabelText(levelNumber), c.number);
        const auto bars = Bars();
        // Has to be an ASSERT, because the loop below indexes up to before + c.bars.size() - 1.
        ASSERT_EQ(bars.size(), before + c.bars.size());
        for (std::size_t i = 0; i < c.bars.size(); ++i)
            EXPECT_EQ(bars[before + i]->GetComponent<engine::Image>()->color(), c.bars[i]) << "bar " << i;
    }
}

}  // namespace
