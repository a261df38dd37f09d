// The classic level across visits of the real "GameScene": a saved level
// resumes with its bars, crossings and stars; leaving and coming back keeps
// the finds; a completed level makes the next one start fresh. Hidden words
// and the back button's question, through real touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/ui/Button.h"
#include "events/EventManager.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "progress/Constants.h"
#include "progress/GameDataUtility.h"
#include "ui/popups/PopupGeneric.h"

namespace scenesplay {
namespace {

struct LevelCounts {
    std::size_t listed = 0, hidden = 0;
};
// Splits a level's words in two: whatever is not Hidden counts as listed, whichever other status
// it has. The conditional picks one of the two counters itself, not a copy of it, so the increment
// lands in the returned struct.
LevelCounts CountsOf(const Level& level) {
    LevelCounts counts;
    for (const LevelWord& w : level.Words) ++(w.Availability == WordStatus::Hidden ? counts.hidden : counts.listed);
    return counts;
}

// The first shipped English level with this many listed words and at least one hidden word.
std::string FirstLevelWith(std::size_t listed) {
    // Follows the order of the game's own level list and reads each level from its resource, so
    // the search leaves the level held in GameplayData alone.
    for (const std::string& name : GameData::Shared().Classic().gameLevelsNames()) {
        const Level level = testsupport::LevelFromResource(GameDataUtility::GetLevelsPathBasedOnLanguage(LangCode::EN) +
                                                           "/" + name);
        const LevelCounts counts = CountsOf(level);
        if (counts.listed == listed && counts.hidden > 0) return name;
    }
    // ADD_FAILURE marks the test failed without leaving the function, which an ASSERT could not do
    // here because the function returns a value. A caller that needs a real level has to check for
    // the empty name itself.
    ADD_FAILURE() << "no level with " << listed << " listed words and a hidden one";
    return "";
}

// Saves the player on `levelName`, with these listed words found, as a later visit would find them.
void SaveLevelInProgress(const std::string& levelName, std::size_t found, std::vector<engine::Color>& colours) {
    // Belongs in the fixture's set-up callback, so that the scene opens on what was saved. `found`
    // must not exceed the level's number of listed words, since `listed` is indexed without a
    // check. A failed ASSERT leaves only this helper, not the calling test.
    GameData& data = GameData::Shared();
    data.Classic().SetCurrentLevelName(levelName);
    ASSERT_TRUE(GameDataUtility::SaveGameData());
    // Has to come before the words are read and the finds recorded: both work on the level that
    // GameplayData holds after loading.
    ASSERT_TRUE(GameDataUtility::LoadLevel(levelName));
    GameplayData& level = GameplayData::Shared();
    std::vector<LevelWord> listed;
    for (const LevelWord& w : level.Words)
        if (w.Availability != WordStatus::Hidden) listed.push_back(w);
    for (std::size_t i = 0; i < found; ++i) {
        // Gives each find its own colour, so bars restored in the wrong order would show. The
        // first is (0.1, 0.5, 0.9), the second (0.2, 0.5, 0.7), the third (0.3, 0.5, 0.5). Blue
        // drops below zero from the sixth find on.
        const engine::Color colour{0.1f * static_cast<float>(i + 1), 0.5f, 0.9f - 0.2f * static_cast<float>(i), 0.6f};
        // Word and colour are recorded in pairs and in the same order; the resumed scene is
        // expected to match them up again by index.
        level.UsedDidFoundAWord(listed[i]);
        level.ColorUsed(colour);
        colours.push_back(colour);
    }
    ASSERT_TRUE(GameDataUtility::SaveLevelData());
}

// A player who has found a hidden word before: no first-discovery explanation
// opens over the level (that one is covered with the hidden words' own tests).
void MetHiddenWordsBefore() { engine::Preferences::Shared().SetInt("HiddenWordDiscovered", 1); }

// Counts only what is raised after its construction. The handlers capture `this`, so a Counter
// must stay where it was built and not be copied or moved.
struct Counter {
    Counter() {
        subscriptions.Add(EventManager::UserDidFoundAWord, [this](const LevelWord&) { ++found; });
        subscriptions.Add(EventManager::UserDidFoundAHiddenWord, [this](const LevelWord&) { ++hidden; });
        subscriptions.Add(EventManager::UsedDidCompleteLevel, [this] { ++completed; });
    }
    int found = 0, hidden = 0, completed = 0;
    engine::Subscriptions subscriptions;
};

TEST(ResumedLevel, RedrawsItsFindsAndNeedsOnlyTheRest) {
    const std::string name = FirstLevelWith(5);
    ASSERT_FALSE(name.empty());
    std::vector<engine::Color> colours;
    int resumedStars = 0;
    GameSceneFixture game([&] {
        MetHiddenWordsBefore();
        SaveLevelInProgress(name, 3, colours);
        // Read while the set-up still runs, straight after the save, to have the star total from
        // before the scene opens.
        resumedStars = GameplayData::Shared().StarsGained;
    });
    // Created after the scene has resumed, so `found` covers only the words dragged below: it ends
    // at 2 although all five listed words are found by then.
    Counter events;
    ASSERT_EQ(GameplayData::Shared().levelName, name);
    const std::vector<LevelWord> listed = game.ListedWords();
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_GT(resumedStars, 0);

    const std::vector<engine::GameObject*> bars = game.Bars();
    ASSERT_EQ(bars.size(), 3u);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i]->GetComponent<engine::Image>()->color(), colours[i]) << "bar " << i;
        EXPECT_TRUE(game.Entry(listed[i].Word)->found()) << listed[i].Word;
    }
    for (std::size_t i = 3; i < listed.size(); ++i) EXPECT_FALSE(game.Entry(listed[i].Word)->found()) << listed[i].Word;
    EXPECT_EQ(game.Text(kStarLabel), std::to_string(resumedStars));

    game.Drag(listed[3]);
    game.Advance(2.0);
    game.Drag(game.HiddenWords().front());  // a bonus word in between
    game.Advance(2.0);
    EXPECT_EQ(events.hidden, 1);
    // Four of five listed words plus a hidden one do not complete the level; hidden finds do not
    // stand in for listed ones.
    EXPECT_EQ(events.completed, 0);
    EXPECT_EQ(game.Bars().size(), 4u) << "a hidden word keeps no bar";
    EXPECT_EQ(game.TopPopupName(), "");

    game.Drag(listed[4]);
    EXPECT_EQ(events.found, 2);
    // Completion is raised within the last drag itself, while the victory popup is looked for only
    // after more time has passed.
    EXPECT_EQ(events.completed, 1);
    game.Advance(5.0);
    EXPECT_EQ(game.TopPopupName(), "PopupVictory");
    // Each listed word adds one star per letter cell, so words of four and five letters would add
    // nine. The hidden word found in between adds nothing to this label.
    EXPECT_EQ(game.Text(kStarLabel),
              std::to_string(resumedStars + static_cast<int>(listed[3].CoordinatesdInGrid.size() +
                                                             listed[4].CoordinatesdInGrid.size())));
}

TEST(HiddenWord, FoundTwiceShowsTheAlreadyFoundToast) {
    GameSceneFixture game([] {
        MetHiddenWordsBefore();
        GameData& data = GameData::Shared();
        // Only the player record is saved here, with no finds, so the first drag of the hidden
        // word is a genuine discovery.
        data.Classic().SetCurrentLevelName(FirstLevelWith(4));
        ASSERT_TRUE(GameDataUtility::SaveGameData());
    });
    Counter events;
    ASSERT_FALSE(game.HiddenWords().empty());
    const LevelWord hidden = game.HiddenWords().front();
    game.Drag(hidden);
    EXPECT_EQ(events.hidden, 1);
    EXPECT_TRUE(game.Toasts().empty());
    game.Advance(2.0);

    game.Drag(hidden);
    EXPECT_EQ(events.hidden, 1) << "not collected twice";
    EXPECT_EQ(events.found, 0);
    const std::string text = LocalisationManager::GetLocalisedText(LocalisationKeys::Gameplay::MESSAGE_POP_WORD_ALREDY_FOUND);
    // Without this check, a missing translation could match a blank toast and the comparison below
    // would still pass.
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(game.Toasts(), std::vector<std::string>{text});
    EXPECT_EQ(game.TopPopupName(), "") << "a toast is no popup";
}

class BackButton : public ::testing::Test {
protected:
    // Returns null when the button is missing or the top popup is of another type, so callers
    // assert on the result before using it.
    PopupGeneric* AskToLeave() {
        engine::GameObject* back = game.Find(kBackButton);
        EXPECT_NE(back, nullptr);
        if (!back) return nullptr;
        game.Tap(*back);
        game.Advance(0.5);
        EXPECT_EQ(game.TopPopupName(), "PopupGeneric");
        auto* question = dynamic_cast<PopupGeneric*>(game.TopPopup());
        if (question) {
            // The popup class is generic; the tag tells which question it is asking.
            EXPECT_EQ(question->TagGeneric(), Constants::POPUP_BACK_HOME_TAG);
        }
        return question;
    }
    // GoogleTest builds a new fixture object for each TEST_F, so each test gets its own freshly
    // opened scene.
    GameSceneFixture game;
};

TEST_F(BackButton, UndoLeavesForHome) {
    PopupGeneric* question = AskToLeave();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->buttonUndo);
    // On this question Undo is the button that leaves and Confirm the one that stays.
    game.Tap(question->buttonUndo->gameObject());
    game.Advance(2.0);
    EXPECT_EQ(game.ActiveScene(), Constants::HOME_SCENE);
}

TEST_F(BackButton, ConfirmStaysInTheLevel) {
    PopupGeneric* question = AskToLeave();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->buttonConfirm);
    game.Tap(question->buttonConfirm->gameObject());
    game.Advance(2.0);
    EXPECT_EQ(game.ActiveScene(), Constants::GAME_SCENE);
    EXPECT_EQ(game.TopPopupName(), "");
    // And the level still takes finds.
    Counter events;
    game.Drag(game.ListedWords().front());
    EXPECT_EQ(events.found, 1);
}

TEST(LeavingTheLevel, ComingBackResumesItsFinds) {
    GameSceneFixture game;
    // Kept as a copy, because the same words are looked up again after the scene has been left and
    // reopened.
    const std::vector<LevelWord> listed = game.ListedWords();
    ASSERT_GE(listed.size(), 3u);
    game.Drag(listed[0]);
    game.Drag(listed[1]);
    game.Advance(3.0);
    const std::string stars = game.Text(kStarLabel);
    const std::string level = GameplayData::Shared().levelName;

    game.Leave("HomeScene");
    game.Open();
    EXPECT_EQ(GameplayData::Shared().levelName, level);
    EXPECT_EQ(game.Bars().size(), 2u);
    EXPECT_TRUE(game.Entry(listed[0].Word)->found());
    EXPECT_TRUE(game.Entry(listed[1].Word)->found());
    EXPECT_FALSE(game.Entry(listed[2].Word)->found());
    EXPECT_EQ(game.Text(kStarLabel), stars);

    // The rest completes it.
    Counter events;
    // Starts at the third word. Completing the level without dragging the first two again shows
    // that the resumed finds count towards it.
    for (std::size_t i = 2; i < listed.size(); ++i) game.Drag(listed[i]);
    EXPECT_EQ(events.completed, 1);
}

TEST(CompletingTheLevel, TheNextVisitStartsTheNextLevelFresh) {
    GameSceneFixture game;
    const std::vector<std::string> names = GameData::Shared().Classic().gameLevelsNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(GameplayData::Shared().levelName, names[0]);
    EXPECT_EQ(game.Text(kLevelLabel), "1");
    for (const LevelWord& w : game.ListedWords()) game.Drag(w);
    game.Advance(5.0);
    EXPECT_EQ(game.TopPopupName(), "PopupVictory");
    // One finished level gives 2, not 1: the number matches the level to play next, as the label
    // "2" on the next visit confirms.
    EXPECT_EQ(GameData::Shared().Classic().LevelsCompleted(), 2);
    // The record already names the next level while the victory popup is still open, before the
    // scene is left.
    EXPECT_EQ(GameData::Shared().Classic().currentLevelName(), names[1]);

    game.Leave("HomeScene");
    game.Open();
    EXPECT_EQ(GameplayData::Shared().levelName, names[1]);
    EXPECT_TRUE(GameplayData::Shared().WordsFound.empty());
    EXPECT_TRUE(game.Bars().empty());
    for (WordHintManager* entry : game.Entries()) EXPECT_FALSE(entry->found()) << entry->word();
    EXPECT_EQ(game.Text(kLevelLabel), "2");
    EXPECT_EQ(game.Text(kTitle), Upper(GameplayData::Shared().levelArgument));
    EXPECT_EQ(game.TopPopupName(), "");
}

}  // namespace
}  // namespace scenesplay
