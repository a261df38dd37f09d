// The arcade's introduction on the real "TutorialScene": the hand over the
// tutorial word, hidden while dragging, gone after the first find; the end
// marks the tutorial done once and leads into the arcade's level 2.
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "engine/ui/Image.h"
#include "events/EventManager.h"
#include "play/TutorialHand.h"
#include "progress/ArcadeGameData.h"
#include "progress/Constants.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "support/LogCapture.h"

namespace scenesplay {
namespace {

// Drives the tutorial scene and follows the hand that shows the first move. The tests look the
// hand up again by its path at each check, because a find removes the object, and take word cells
// from the level's list to know where it should run. Time matters throughout: the hand is shown
// only once the opening has ended, so a test either advances past it or lets the fixture start in
// the scene.
inline constexpr const char* kHand = "Canvas/SafeArea/Effects/TutorialHand";

engine::Image* HandPicture() {
    engine::GameObject* hand = GameSceneFixture::Find(kHand);
    return hand ? hand->GetComponent<engine::Image>() : nullptr;
}
LevelWord ListedWord(const std::string& text) {
    for (const LevelWord& word : GameSceneFixture::ListedWords())
        if (word.Word == text) return word;
    ADD_FAILURE() << text << " is not listed";
    // Gives the caller a one-cell word so that front() and back() stay valid after the recorded
    // failure.
    return LevelWord({{0, 0}}, text, WordStatus::Visibile);
}
// Ignores depth, so a hand drawn at another z than the cells still matches them.
float Distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct TutorialLanguageCase {
    LangCode language;
    const char* word;
};

TEST(Tutorial, TheHandRunsOverTheLanguagesTutorialWord) {
    for (const TutorialLanguageCase& c : {TutorialLanguageCase{LangCode::EN, "PEAR"}, TutorialLanguageCase{LangCode::IT, "MELA"}}) {
        SCOPED_TRACE(c.word);
        // Starts in another scene so that the language is set before the tutorial scene loads and
        // picks its word.
        GameSceneFixture game(GameSceneFixture::InScene{"HomeScene"}, [] {});
        CurrentLanguage::Set(c.language);
        ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(Constants::TUTORIAL_SCENE));
        game.Frames(2);
        ASSERT_NE(HandPicture(), nullptr);
        EXPECT_FALSE(HandPicture()->enabled()) << "hidden until the opening ends";
        game.Advance(kOpeningSeconds);
        ASSERT_TRUE(HandPicture()->enabled());
        const LevelWord word = ListedWord(c.word);
        engine::GameObject* first = game.CellObject(word.CoordinatesdInGrid.front());
        engine::GameObject* last = game.CellObject(word.CoordinatesdInGrid.back());
        ASSERT_TRUE(first && last);
        auto* animation = game.Find(kHand)->GetComponent<TutorialHandAniamation>();
        EXPECT_LT(Distance(animation->_initialAnimationPosition, first->transform().position()), 1.0f);
        EXPECT_LT(Distance(animation->_lastAnimationPosition, last->transform().position()), 1.0f);
        // Half way through a pass the hand is between the two cells; a pass later it starts over.
        game.Advance(1.5);
        const engine::Vec3 at = game.Find(kHand)->transform().position();
        const float span = Distance(first->transform().position(), last->transform().position());
        // Loose bounds on both ends: with cells 200 apart the hand must be over 40 from the first
        // and under 160 from the last.
        EXPECT_GT(Distance(at, first->transform().position()), span * 0.2f);
        EXPECT_LT(Distance(at, last->transform().position()), span * 0.8f);
        // A pass takes 3 seconds, so that much later the hand must be back within a tenth of the
        // span of where it was.
        game.Advance(3.0);
        EXPECT_LT(Distance(game.Find(kHand)->transform().position(), at), span * 0.1f) << "loops from the start";
        // The language is shared state and would carry over into later tests.
        CurrentLanguage::Set(LangCode::EN);
    }
}

TEST(Tutorial, TheHandHidesWhileDraggingAndGoesWithTheFirstFind) {
    GameSceneFixture game(GameSceneFixture::InScene{Constants::TUTORIAL_SCENE}, [] { ArcadeGameData::Shared().Reset(); });
    ASSERT_NE(HandPicture(), nullptr);
    ASSERT_TRUE(HandPicture()->enabled());
    const LevelWord pear = ListedWord("PEAR");

    // A drag that finds nothing: hidden while the finger is down, back when lifted.
    engine::GameObject* from = game.CellObject(pear.CoordinatesdInGrid.back());
    // Going from the last letter to the first does not count as finding the word, so a full drag
    // can end with nothing found.
    engine::GameObject* to = game.CellObject(pear.CoordinatesdInGrid.front());
    engine::Input::InjectTouch(engine::TouchPhase::Began, engine::ui::ScreenCenter(*from));
    game.Frames(1);
    EXPECT_FALSE(HandPicture()->enabled());
    engine::Input::InjectTouch(engine::TouchPhase::Moved, engine::ui::ScreenCenter(*to));
    game.Frames(1);
    engine::Input::InjectTouch(engine::TouchPhase::Ended, engine::ui::ScreenCenter(*to));
    game.Frames(1);
    ASSERT_NE(HandPicture(), nullptr);
    EXPECT_TRUE(HandPicture()->enabled());

    game.Drag(pear);
    game.Frames(2);
    EXPECT_EQ(game.Find(kHand), nullptr) << "removed for good";
}

TEST(Tutorial, CompletingItMarksItDoneOnceAndTheArcadeStartsAtLevelTwoWithItsStars) {
    GameSceneFixture game(GameSceneFixture::InScene{Constants::TUTORIAL_SCENE}, [] {
        ArcadeGameData::Shared().Reset();
        AnswerOpeningQuestions();
    });
    // Kept to show at the end that the tutorial leaves the classic progress where it was.
    const std::string classicLevel = GameData::Shared().Classic().currentLevelName();
    int stars = 0;
    int completed = 0;
    // Stays subscribed across the change of scene, so the second check of the count would catch a
    // repeat report from the arcade scene.
    engine::Subscription counting(EventManager::UsedDidCompleteLevel, [&] { ++completed; });
    for (const LevelWord& word : game.ListedWords()) {
        // One star per letter: PEAR adds 4.
        stars += static_cast<int>(word.LetterCount());
        game.Drag(word);
        game.Advance(0.5);
    }
    EXPECT_EQ(completed, 1);
    game.Advance(8.0);
    EXPECT_TRUE(PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::TUTORIAL_COMPLETED));
    ASSERT_EQ(game.ActiveScene(), Constants::ARCADE_SCENE);
    game.Advance(kOpeningSeconds);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ArcadeGameData::Shared().currentLevelNumber, 2);
    ASSERT_TRUE(GameplayData::Shared().Table.has_value());
    EXPECT_EQ(GameplayData::Shared().Table->Rows(), 8) << "level 2";
    EXPECT_EQ(GameplayData::Shared().StarsGained, stars);
    EXPECT_EQ(GameData::Shared().Classic().currentLevelName(), classicLevel) << "the tutorial is no classic level";
}

TEST(Tutorial, ALevelWithoutTheTutorialWordKeepsTheHandHidden) {
    GameSceneFixture game(GameSceneFixture::InScene{"HomeScene"}, [] {});
    ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(Constants::TUTORIAL_SCENE));
    game.Frames(1);
    auto& words = GameplayData::Shared().Words;
    // Removes the word from the live list after the scene has loaded but before the opening ends,
    // so the hand has nothing to run over when its turn comes.
    std::erase_if(words, [](const LevelWord& w) { return w.Word == "PEAR"; });
    testsupport::LogCapture log;
    game.Advance(kOpeningSeconds + 1.0);
    ASSERT_NE(HandPicture(), nullptr);
    EXPECT_FALSE(HandPicture()->enabled());
    EXPECT_TRUE(log.Contains("PEAR"));
    // Lifting a finger does not bring back a hand that has nothing to show.
    game.Drag(words[0].CoordinatesdInGrid.back(), words[0].CoordinatesdInGrid.front());
    EXPECT_FALSE(HandPicture()->enabled());
}

}  // namespace
}  // namespace scenesplay
