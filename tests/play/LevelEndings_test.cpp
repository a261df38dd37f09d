// What follows the completion animation in each scene, the arcade time-out
// and the stand-in win popup's next button; by the scene's name for a scene
// registered without a mode, by its mode whatever its name otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "ControllerFixture.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "play/GameSceneBackButton.h"
#include "play/modes/ArcadePlayMode.h"
#include "play/modes/CategoryPlayMode.h"
#include "play/modes/ClassicPlayMode.h"
#include "play/modes/MatchPlayMode.h"
#include "play/modes/TutorialPlayMode.h"
#include "progress/Category.h"
#include "progress/GameData.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "ui/animations/Transition.h"
#include "ui/popups/GamePopups.h"

namespace controllertest {
namespace {

using Log = std::vector<std::string>;

// Looks the panel up again on every call, so no pointer is kept across a scene change. It gives
// null both when no scene is active and when the active scene has no such path, so a caller has to
// check before using the result.
engine::GameObject* PopupPanel() {
    engine::Scene* active = engine::SceneManager::Instance().ActiveScene();
    return active ? active->FindByPath("Canvas/PopupPanel") : nullptr;
}

// Checks a scene change under way: a fade to white that loads `target` at
// half of `seconds`, replacing the scene that was there, and is over at the end.
void ExpectTransition(const std::string& target, double seconds, const std::string& what) {
    // The fade has to have started just before this call, because the steps below count time from
    // here; stepping frames in between would shift every check. The ASSERTs return from this
    // helper only, so the calling test carries on with its own checks.
    engine::GameObject* overlay = Transition::canvasObject.Get();
    ASSERT_NE(overlay, nullptr) << what << ": no transition started";
    Transition* transition = overlay->GetComponentInChildren<Transition>(true);
    ASSERT_NE(transition, nullptr) << what;
    // A Ref reads as null once its object is destroyed, which makes the old Canvas the proof that
    // a load took place. The scene name alone would not do: when GameScene leads to GameScene, the
    // name is the same before and after.
    const engine::Ref<engine::GameObject> before(engine::GameObject::Find("Canvas"));

    // The three steps stop 0.05 s before the halfway point, 0.05 s after it and 0.05 s past the
    // end. For a 2 s fade that is 0.95, 1.05 and 2.05 s; for the 0.3 s one it is 0.10, 0.20 and
    // 0.35 s.
    engine::Application::Instance().StepSeconds(seconds / 2 - 0.05);
    ASSERT_NE(transition->overlay, nullptr) << what;
    EXPECT_EQ(transition->overlay->GetPixel(0, 0), engine::Color::White()) << what << ": the default colour";
    EXPECT_NE(before.Get(), nullptr) << what << ": loaded too early";
    engine::Application::Instance().StepSeconds(0.1);
    EXPECT_EQ(before.Get(), nullptr) << what << ": not loaded at half the duration";
    EXPECT_EQ(engine::SceneManager::Instance().ActiveSceneName(), target) << what;
    engine::Application::Instance().StepSeconds(seconds / 2);
    EXPECT_EQ(Transition::canvasObject.Get(), nullptr) << what << ": still fading after its duration";
}

TEST_F(ControllerTest, CompletionAnimationEndsByTheActiveScene) {
    // winPopup and toArcadeSeconds exclude each other: a row that opens the popup holds nullopt,
    // and the seconds are dereferenced only in the branch without a popup. A new row has to keep
    // to this.
    struct Case {
        const char* scene;
        Controller controller;
        bool winPopup;
        std::optional<double> toArcadeSeconds;
        bool tutorialDone;
    };
    const std::vector<Case> cases = {
        {"GameScene", Controller::Game, true, std::nullopt, false},
        {"GameCategoryScene", Controller::Game, true, std::nullopt, false},
        {"GameArcadeScene", Controller::Game, false, 0.3, false},
        {"TutorialScene", Controller::Game, false, 1.0, true},
        {"GameScene", Controller::Tutorial, false, 1.0, true},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.scene) + (c.controller == Controller::Tutorial ? " (tutorial)" : "");
        // Clears what the previous row stored. The TutorialScene row leaves the tutorial marked as
        // completed, and the row after it expects the same flag, so without this it would pass
        // even if nothing were written.
        engine::Preferences::Shared().DeleteAll();
        // The options have to be registered before Play opens the scene. The last row gives
        // GameScene the tutorial controller and expects the tutorial ending, so here the
        // controller decides and not the name.
        RegisterLevelScene(c.scene, {.controller = c.controller});
        Play(FarmLevel(), c.scene);
        EventManager::CallLevelCompleteAnimationCompleted();

        // Read before any time is stepped: the flag has to be stored while the event is handled,
        // not when the fade ends.
        EXPECT_EQ(PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::TUTORIAL_COMPLETED), c.tutorialDone) << what;
        if (c.winPopup) {
            ASSERT_EQ(OpenPopupName(), "PopupVictory") << what;
            engine::GameObject& popup = PopupManager::Instance().CurrentActivePopup()->gameObject();
            // One frame is enough for the scale to have begun growing but leaves it well under
            // half; after 0.8 s more it must be exactly at full size.
            Frames(1);
            EXPECT_LT(popup.transform().localScale().x, 0.5f) << what << ": pushed in from nothing";
            Seconds(0.8);
            EXPECT_FLOAT_EQ(popup.transform().localScale().x, 1.0f) << what << ": in 0.8 s";
            ASSERT_NE(PopupPanel(), nullptr);
            PopupPanel()->GetComponent<engine::Button>()->Press();
            // Gives a closing popup or a fade the time to show itself, so the two checks below do
            // not pass merely because nothing has moved yet.
            Seconds(1);
            EXPECT_EQ(OpenPopupName(), "PopupVictory") << what << ": a tap on the panel leaves it open";
            EXPECT_EQ(Transition::canvasObject.Get(), nullptr) << what;
        } else {
            EXPECT_EQ(OpenPopupName(), "") << what;
            ExpectTransition("GameArcadeScene", *c.toArcadeSeconds, what);
            EXPECT_EQ(OpenPopupName(), "") << what;
        }
        // Puts the name back to the default options, so this row's controller does not stay
        // attached to it.
        RegisterLevelScene(c.scene, {});
    }
}

TEST_F(ControllerTest, ArcadeTimeOutOffersOneContinuePerRun) {
    Play(FarmLevel(), "GameArcadeScene");
    // Reads the raw integer and not a bool, as the stored value matters here: it goes to 1 when
    // the continue is offered and back to 0 when the run ends.
    const auto flag = [] { return engine::Preferences::Shared().GetInt(ConstantsPlayerPrefs::IS_FIRST_TIME_ARCADE_MODE); };

    // First time-out: the continue offer slides in from the right.
    EventManager::CallUserDidFinishTimeOnArcadeMode();
    EXPECT_EQ(OpenPopupName(), "PopupArcadeGameOver");
    EXPECT_EQ(flag(), 1);
    // An empty log means that no game over was raised: the run is only paused on the offer.
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_GT(PopupManager::Instance().CurrentActivePopup()->transform().localPosition().x, 0.0f);

    // The player continues (the popup goes); the next time-out ends the run.
    PopupManager::Instance().CloseCurrentActivePopup(true);
    Seconds(1);
    // Nothing may be open at this point, otherwise the popup found after the second time-out could
    // be one left from the first.
    ASSERT_EQ(OpenPopupName(), "");
    EventManager::CallUserDidFinishTimeOnArcadeMode();
    EXPECT_EQ(log, (Log{"game over"}));
    EXPECT_EQ(OpenPopupName(), "PopupVictory");
    EXPECT_EQ(flag(), 0);

    // The next run is offered its continue again.
    Open("GameArcadeScene");
    // The log still holds the "game over" of the finished run; clearing it lets the last check
    // speak for the new run alone.
    log.clear();
    EventManager::CallUserDidFinishTimeOnArcadeMode();
    EXPECT_EQ(OpenPopupName(), "PopupArcadeGameOver");
    EXPECT_TRUE(log.empty());
}

TEST_F(ControllerTest, ArcadeFlagHoldingAnythingButOneCountsAsNotOffered) {
    Play(FarmLevel(), "GameArcadeScene");
    // Written after Play, so that opening the scene cannot overwrite it. With 2 stored the offer
    // still comes, which shows that the test is for exactly 1 and not for any non-zero value.
    engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::IS_FIRST_TIME_ARCADE_MODE, 2);
    EventManager::CallUserDidFinishTimeOnArcadeMode();
    EXPECT_EQ(OpenPopupName(), "PopupArcadeGameOver");
    EXPECT_TRUE(log.empty());
}

TEST_F(ControllerTest, WinPopupShowsTheStarsAndItsNextButtonGoesOn) {
    struct Case {
        const char* scene;
        bool arcadeCompletedBefore;
        const char* next;
    };
    const std::vector<Case> cases = {
        {"GameScene", false, "GameScene"},
        {"GameArcadeScene", true, "GameArcadeScene"},
        {"GameArcadeScene", false, "HomeScene"},
        {"TutorialScene", false, "GameArcadeScene"},
        {"GameCategoryScene", false, "GameCategoryScene"},
    };
    EXPECT_TRUE(engine::Prefabs::Has("Popup/PopupVictory")) << "registered with the popup templates";
    for (const Case& c : cases) {
        const std::string what = std::string(c.scene) + (c.arcadeCompletedBefore ? " (arcade done before)" : "");
        engine::Preferences::Shared().DeleteAll();
        // Has to follow DeleteAll, which would erase it, and come before the scene is played. For
        // the arcade this value alone separates the two rows: set, next replays the arcade; unset,
        // it leads to HomeScene.
        PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::COMPLETED_ARCADE_FOR_THE_FIRST_TIME,
                                         c.arcadeCompletedBefore);
        const Level level = FarmLevel();
        Play(level, c.scene);
        // Two words of three letters are found before the popup opens, and together they account
        // for the 6 that the label must show.
        Drag(WordOf(level, "CAT"));
        Drag(WordOf(level, "OWL"));
        // Opened directly and not through the completion event, because the arcade and tutorial
        // endings go to a scene change without showing this popup.
        PopupManager::Instance().OpenPopup(GamePopups::POPUP_WIN, {.animation = Animation::PushIn, .duration = 0.8f});
        Seconds(1);

        engine::GameObject& popup = PopupManager::Instance().CurrentActivePopup()->gameObject();
        engine::GameObject* stars = popup.FindInDescendants("StarsGained");
        ASSERT_NE(stars, nullptr) << what;
        EXPECT_EQ(stars->GetComponent<engine::Label>()->text(), "6") << what;
        // The next button waits for the stars to reach the bar.
        Seconds(4);
        engine::GameObject* next = popup.FindInDescendants("ButtonNext");
        ASSERT_NE(next, nullptr) << what;
        // Pressed twice on purpose: the second press must not disturb the change already under
        // way, which still has to load at 1 s and be over after 2 s.
        next->GetComponent<engine::Button>()->Press();
        next->GetComponent<engine::Button>()->Press();
        ExpectTransition(c.next, 2.0, what);
        // Reads as "if this is the arcade, the flag is set"; other scenes pass whatever it holds.
        // The row that starts with the flag unset is the one that proves it gets written.
        EXPECT_TRUE(PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::COMPLETED_ARCADE_FOR_THE_FIRST_TIME) ||
                    std::string(c.scene) != "GameArcadeScene")
            << what << ": the first completed run is remembered";
    }
}

TEST_F(ControllerTest, AFinishedCategoryShowsItsMessageInsteadOfAnotherLevel) {
    Category category("Animals");
    category.SetGameLevelsNames({"Level_1", "Level_2", "Level_3"});
    GameData::Shared().Modes().SetCurrentSelectedCategory(&category);
    struct Case {
        std::int32_t completed;
        bool finished;
    };
    // The index counts from 0, so after 2 completed levels it points at Level_3, which is still to
    // be played. After 3 it is 3, one past the last name, and the category is finished.
    for (const Case& c : {Case{2, false}, Case{3, true}}) {
        const std::string what = std::to_string(c.completed) + " of 3 completed";
        category.SetNumbersOfLevelCompleted(c.completed);
        category.SetCurrentLevelIndex(c.completed);
        Play(FarmLevel(), "GameCategoryScene");
        PopupManager::Instance().OpenPopup(GamePopups::POPUP_WIN, {.animation = Animation::PushIn, .duration = 0.8f});
        Seconds(4);
        engine::GameObject& win = PopupManager::Instance().CurrentActivePopup()->gameObject();
        engine::GameObject* subtitle = win.FindInDescendants("Subtitle");
        ASSERT_NE(subtitle, nullptr);
        // The subtitle names the level just completed, counted from 1, so it matches the completed
        // count and not the index of the level that comes next.
        EXPECT_EQ(subtitle->GetComponent<engine::Label>()->text(), "Level " + std::to_string(c.completed) + " complete!")
            << what << ": the category's level";
        engine::GameObject* next = win.FindInDescendants("ButtonNext");
        ASSERT_NE(next, nullptr) << what;
        next->GetComponent<engine::Button>()->Press();
        if (!c.finished) {
            ExpectTransition("GameCategoryScene", 2.0, what);
            continue;
        }
        Seconds(1);
        EXPECT_EQ(Transition::canvasObject.Get(), nullptr) << what << ": no scene change";
        EXPECT_EQ(OpenPopupName(), "PopupGenericSingleButton") << what;
        Popup* message = PopupManager::Instance().CurrentActivePopup();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->TagGeneric(), "CategoryCompleted");
        // A count of one shows that the message took the win popup's place and was not stacked on
        // top of it.
        EXPECT_EQ(PopupManager::Instance().activePopups().size(), 1u) << "the win popup went";
    }
    // GameData was given the address of a local variable, so the selection has to be dropped
    // before the category goes out of scope.
    GameData::Shared().Modes().SetCurrentSelectedCategory(nullptr);
}

// A scene registered with a mode is played that way under any name: here
// every scene carries a name that would call for another ending.
TEST_F(ControllerTest, ASceneEndsGoesOnAndLeavesAsItsModePlaysWhateverItsName) {
    struct Case {
        const char* scene;
        std::shared_ptr<const PlayMode> mode;
        bool winPopup;
        std::optional<double> toArcadeSeconds;
        bool tutorialDone;
        bool arcadeCompletedBefore;
        const char* next;
        const char* leave;
    };
    const auto classic = std::make_shared<ClassicPlayMode>();
    // Kept in a variable because two rows share it and the last check of the loop recognises the
    // arcade by comparing pointers; a row with an arcade mode of its own would not be matched
    // there.
    const auto arcade = std::make_shared<ArcadePlayMode>();
    const std::vector<Case> cases = {
        {"GameArcadeScene", classic, true, std::nullopt, false, false, "GameScene", "HomeScene"},
        {"GameScene", arcade, false, 0.3, false, false, "HomeScene", "HomeScene"},
        {"TutorialScene", arcade, false, 0.3, false, true, "GameArcadeScene", "HomeScene"},
        {"GameCategoryScene", std::make_shared<TutorialPlayMode>(), false, 1.0, true, false, "GameArcadeScene",
         "HomeScene"},
        {"Stage", std::make_shared<CategoryPlayMode>(), true, std::nullopt, false, false, "GameCategoryScene",
         "CategoryScene"},
        {"GameCategoryScene", std::make_shared<MatchPlayMode>(), true, std::nullopt, false, false, "GameScene",
         "HomeScene"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.scene) + " played as " + std::string(c.mode->Name()) +
                                 (c.arcadeCompletedBefore ? " (arcade done before)" : "");
        engine::Preferences::Shared().DeleteAll();
        PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::COMPLETED_ARCADE_FOR_THE_FIRST_TIME,
                                         c.arcadeCompletedBefore);
        RegisterLevelScene(c.scene, c.mode, {});
        const Level level = FarmLevel();
        Play(level, c.scene);
        // Asked while the scene is still active, before the ending below can replace it. Only the
        // category mode answers CategoryScene, although two other rows carry the category scene's
        // name.
        EXPECT_EQ(GameSceneBackButton::LeaveDestination(), c.leave) << what;

        // The end of the completion animation.
        EventManager::CallLevelCompleteAnimationCompleted();
        EXPECT_EQ(PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::TUTORIAL_COMPLETED), c.tutorialDone) << what;
        if (c.winPopup) {
            EXPECT_EQ(OpenPopupName(), "PopupVictory") << what;
            Seconds(1);
            EXPECT_EQ(Transition::canvasObject.Get(), nullptr) << what << ": no scene change";
        } else {
            EXPECT_EQ(OpenPopupName(), "") << what;
            ExpectTransition("GameArcadeScene", *c.toArcadeSeconds, what);
        }

        // The win popup's next button.
        Play(level, c.scene);
        // The scene was played afresh just above because the first half has either moved on to
        // GameArcadeScene or left a win popup open. The registered mode still applies to that
        // second run.
        PopupManager::Instance().OpenPopup(GamePopups::POPUP_WIN, {.animation = Animation::PushIn, .duration = 0.8f});
        // The next button comes once the popup's (empty) star run is over.
        Seconds(4);
        Popup* win = PopupManager::Instance().CurrentActivePopup();
        ASSERT_NE(win, nullptr) << what;
        engine::GameObject* next = win->gameObject().FindInDescendants("ButtonNext");
        ASSERT_NE(next, nullptr) << what;
        next->GetComponent<engine::Button>()->Press();
        ExpectTransition(c.next, 2.0, what);
        // Checked in both directions: GameScene played as arcade must store the flag, while
        // GameArcadeScene played as classic must leave it unset.
        EXPECT_EQ(PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::COMPLETED_ARCADE_FOR_THE_FIRST_TIME),
                  c.arcadeCompletedBefore || c.mode == arcade)
            << what << ": only the arcade remembers its first completed run";
        RegisterLevelScene(c.scene, {});
    }
}

}  // namespace
}  // namespace controllertest
