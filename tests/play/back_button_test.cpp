// Asking before leaving the level: the on-screen button and the back key open
// the "PopupBackHome" question; its confirm button keeps the player in the
// level, its undo button leaves through the fade; nothing while a popup is open.
#include <gtest/gtest.h>

#include <string>

#include "SequenceFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/GameSceneBackButton.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAnimations.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupGeneric.h"
#include "ui/popups/PopupManager.h"

namespace sequencetest {
namespace {

// Drives a GameSceneBackButton inside a loaded level and checks both the question it opens and
// where each answer leads. The fixture puts the component on a canvas object beside an Image and a
// Button, then Ask fires one of the two triggers and runs a frame. Question and SceneName read the
// outcome from the PopupManager and SceneManager singletons, so the tests look at global state and
// not at the component. Answers are given by pressing the popup's own buttons and letting enough
// time pass for the fade.
enum class Press { OnScreenButton, BackKey };

class BackButtonTest : public SequenceTest {
protected:
    // The base SetUp and Load must come first, because Load provides the canvas the button is
    // added to. The two destination scenes are registered with a bare root object each, so that
    // leaving has somewhere to go. The component's button field is not set here; it has to find
    // the Button on its own object.
    void SetUp() override {
        SequenceTest::SetUp();
        auto& scenes = engine::SceneManager::Instance();
        scenes.Register("HomeScene", [](engine::Scene& s) { s.CreateObject("HomeRoot"); });
        scenes.Register("CategoryScene", [](engine::Scene& s) { s.CreateObject("CategoryRoot"); });
        Load(WordsLevel());
        engine::GameObject& object = scene.canvas->AddChild("BackButton");
        object.AddComponent<engine::Image>();
        onScreen = &object.AddComponent<engine::Button>();
        back = &object.AddComponent<GameSceneBackButton>();
        Frames(1);
    }
    // The frame after the trigger lets an injected back key be read, so a caller can look at the
    // popup as soon as this returns.
    void Ask(Press how) {
        if (how == Press::OnScreenButton) onScreen->Press();
        else engine::Input::InjectBack();
        Frames(1);
    }
    static PopupManager& Popups() { return PopupManager::Instance(); }
    // Null when no popup is active and also when the active one is not a PopupGeneric. It does not
    // check the tag, so a generic popup opened for another purpose is returned too.
    static PopupGeneric* Question() { return dynamic_cast<PopupGeneric*>(Popups().CurrentActivePopup()); }
    static std::string SceneName() { return engine::SceneManager::Instance().ActiveSceneName(); }

    engine::Button* onScreen = nullptr;
    GameSceneBackButton* back = nullptr;
};

class Asks : public BackButtonTest, public ::testing::WithParamInterface<Press> {};

TEST_P(Asks, TheLeaveTheLevelQuestion) {
    Ask(GetParam());
    ASSERT_EQ(Popups().activePopups().size(), 1u);
    PopupGeneric* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->gameObject().Name(), "PopupGeneric");
    EXPECT_EQ(question->TagGeneric(), "PopupBackHome");
    EXPECT_EQ(question->textTitle->text(), "Leave the level?");
    EXPECT_EQ(question->textDescription->text(), "You will go back to the home screen.");
    EXPECT_EQ(question->TextButtonConfirm(), "No") << "confirm stays";
    EXPECT_EQ(question->TextButtonUndo(), "Yes") << "undo leaves";
    EXPECT_TRUE(question->buttonUndo->gameObject().activeInHierarchy());
    EXPECT_TRUE(question->buttonClose->gameObject().activeInHierarchy());
    // With both automatic closings off, pressing an answer does not close the popup by itself;
    // whoever handles the answer has to do it.
    EXPECT_FALSE(question->AutoCloseOnConfirm());
    EXPECT_FALSE(question->AutoCloseOnUndo());
    EXPECT_FALSE(question->tween) << "no opening animation";

    // The dimming panel does not close it.
    Popups().backgroundPanel()->GetComponent<engine::Button>()->Press();
    Frames(5);
    // Comparing the pointer, and not just testing for null, also rules out a popup that closed and
    // was opened again.
    EXPECT_EQ(Question(), question);
}

TEST_P(Asks, NothingWhileAPopupIsOpen) {
    Ask(GetParam());
    PopupGeneric* first = Question();
    ASSERT_NE(first, nullptr);
    // The second request must neither stack a popup, which would make the count 2, nor replace the
    // first one, which would change the pointer.
    Ask(GetParam());
    EXPECT_EQ(Popups().activePopups().size(), 1u);
    EXPECT_EQ(Question(), first);
}

INSTANTIATE_TEST_SUITE_P(From, Asks, ::testing::Values(Press::OnScreenButton, Press::BackKey),
                         [](const auto& info) {
                             return std::string(info.param == Press::BackKey ? "BackKey" : "OnScreenButton");
                         });

TEST_F(BackButtonTest, ConfirmKeepsThePlayerInTheLevel) {
    Ask(Press::OnScreenButton);
    // The Ref is taken before the press because the popup is destroyed afterwards: a Ref then
    // yields null, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> popup(&Question()->gameObject());
    Question()->buttonConfirm->Press();
    Seconds(2);
    EXPECT_FALSE(Popups().IsPopupActive());
    EXPECT_EQ(popup.Get(), nullptr) << "closed for good";
    EXPECT_EQ(SceneName(), "GridTestScene");
    EXPECT_NE(scene.Cell(0, 0), nullptr);
}

TEST_F(BackButtonTest, UndoLeavesForTheHomeSceneThroughTheFade) {
    Ask(Press::BackKey);
    Question()->buttonUndo->Press();
    Frames(1);
    EXPECT_FALSE(Popups().IsPopupActive());
    // Together with the frame above, the checks fall about 0.42 s and 0.62 s after the press, so
    // the scene has to change between those two moments.
    Seconds(0.4);
    EXPECT_EQ(SceneName(), "GridTestScene") << "the level stays behind the fade";
    Seconds(0.2);
    EXPECT_EQ(SceneName(), "HomeScene");
}

TEST_F(BackButtonTest, FromACategoryLevelUndoLeavesForTheCategories) {
    auto& scenes = engine::SceneManager::Instance();
    scenes.Register("GameCategoryScene", [](engine::Scene& s) { s.CreateObject("Level"); });
    scenes.LoadSceneNow("GameCategoryScene");
    EXPECT_EQ(GameSceneBackButton::LeaveDestination(), "CategoryScene");
    scenes.LoadSceneNow("GameArcadeScene");  // unknown here: stays where it is
    EXPECT_EQ(GameSceneBackButton::LeaveDestination(), "CategoryScene");
    // The same load now succeeds and the destination changes, which shows that the answer follows
    // the scene really active and not the name last asked for.
    scenes.Register("GameArcadeScene", [](engine::Scene& s) { s.CreateObject("Level"); });
    scenes.LoadSceneNow("GameArcadeScene");
    EXPECT_EQ(GameSceneBackButton::LeaveDestination(), "HomeScene");
}

TEST_F(BackButtonTest, OtherQuestionsAreNotItsBusiness) {
    auto* other = dynamic_cast<PopupGeneric*>(Popups().OpenPopup(PopupConstants::POPUP_GENERIC));
    ASSERT_NE(other, nullptr);
    other->Configure({.tag = "PopupRating", .title = "Rate us", .confirmationPopup = true, .closeButtonActive = true});
    other->buttonUndo->Press();
    other->buttonConfirm->Press();
    // Two seconds is well beyond the roughly 0.6 s that leaving takes, so a wrongly handled answer
    // would show up as a closed popup or a changed scene.
    Seconds(2);
    EXPECT_EQ(Question(), other);
    EXPECT_EQ(SceneName(), "GridTestScene");
}

TEST_F(BackButtonTest, WithoutRoutingTheAnswersAreLeftToTheScenesRouter) {
    // Only the handling of answers is switched off: the question still opens, but undo neither
    // closes it nor leaves the level.
    back->routeAnswers = false;
    Ask(Press::OnScreenButton);
    Question()->buttonUndo->Press();
    Seconds(2);
    EXPECT_NE(Question(), nullptr);
    EXPECT_EQ(SceneName(), "GridTestScene");
}

TEST_F(BackButtonTest, AButtonElsewhereGivenAfterWakingUpAsksToo) {
    engine::GameObject& header = scene.canvas->AddChild("Header");
    header.AddComponent<engine::Image>();
    auto& headerButton = header.AddComponent<engine::Button>();
    auto& other = scene.canvas->AddChild("Back").AddComponent<GameSceneBackButton>();
    // The fixture's own component stays in the scene and keeps listening to the key; this one is
    // reached through the header button alone.
    other.listenToBackKey = false;
    other.button = &headerButton;
    // The button was assigned after AddComponent, so the component needs a frame to notice it
    // before the press can count.
    Frames(1);
    headerButton.Press();
    Frames(1);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->TagGeneric(), "PopupBackHome");
}

TEST_F(BackButtonTest, TheBackKeyCanBeLeftToAnotherRouter) {
    back->listenToBackKey = false;
    Ask(Press::BackKey);
    EXPECT_FALSE(Popups().IsPopupActive());
    Ask(Press::OnScreenButton);
    EXPECT_TRUE(Popups().IsPopupActive());
}

}  // namespace
}  // namespace sequencetest
