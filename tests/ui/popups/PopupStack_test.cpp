// The popup stack: the lazily made manager, the dimming panel, opening and
// closing in order, scene changes and the failures of an open.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "support/LogCapture.h"

namespace popuptest {
namespace {

using engine::GameObject;

// IsCreated is asked before the first Manager() call because the question itself must not build
// the manager. After that call, repeated calls have to hand back the same address.
TEST_F(PopupTest, ManagerIsOnePersistentObjectAtTheOriginMadeOnFirstUse) {
    EXPECT_FALSE(PopupManager::IsCreated());
    PopupManager& manager = Manager();
    EXPECT_TRUE(PopupManager::IsCreated());
    EXPECT_EQ(&manager, &Manager());
    GameObject& owner = manager.gameObject();
    EXPECT_EQ(owner.Name(), "PopupManager");
    // The owner belongs to the persistent scene and not to the active one, so loading another
    // scene does not take the manager away.
    EXPECT_EQ(&owner.GetScene(), &Scenes().PersistentScene());
    EXPECT_EQ(owner.transform().position(), (engine::Vec3{0, 0, 0}));

    // From here on `manager` and `owner` refer to a destroyed object, so the checks below go
    // through Manager() again instead of using them.
    engine::DestroyImmediate(&owner);
    EXPECT_FALSE(PopupManager::IsCreated()) << "a destroyed manager lets the next call build a new one";
    EXPECT_NE(&Manager().gameObject(), nullptr);
    EXPECT_TRUE(PopupManager::IsCreated());
}

// Both kinds of close are tried on an empty stack. Neither may report a removal, unlike ClosePopup
// on a given popup that has already left the stack, which does report one.
TEST_F(PopupTest, EmptyStackHasNoCurrentPopupAndClosingDoesNothing) {
    EXPECT_FALSE(Manager().IsPopupActive());
    EXPECT_EQ(Manager().CurrentActivePopup(), nullptr);
    Manager().CloseCurrentActivePopup(true);
    Manager().CloseCurrentActivePopup(false);
    Frame();
    EXPECT_EQ(allRemoved, 0);
    EXPECT_EQ(Panel(), nullptr) << "no panel is made without an open";
    EXPECT_EQ(Sounding("PopupClose"), 0);
}

TEST_F(PopupTest, FirstOpenMakesTheDimmingPanelAsTheCanvasLastChild) {
    GameObject* canvas = GameObject::Find("Canvas");
    // A sibling that exists before the open gives the panel something to be placed after.
    canvas->AddChild("Hud");
    Popup* popup = OpenPlain();
    ASSERT_NE(popup, nullptr);

    GameObject* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // ChildCount includes the panel itself, so the last index is the count minus one: with two
    // children the panel must be at index 1.
    EXPECT_EQ(panel->SiblingIndex(), static_cast<int>(canvas->ChildCount()) - 1);
    EXPECT_TRUE(panel->activeSelf());
    auto* image = panel->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Manager().backgroundPanel(), image);
    EXPECT_EQ(image->color(), (engine::Color{0, 0, 0, 0.6666667f}));
    auto* button = panel->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->transition(), engine::SelectableTransition::None);
    const engine::RectTransform& t = panel->transform();
    // Anchors on opposite corners with zero offsets make the panel exactly as large as its parent,
    // so it covers the canvas at any screen size.
    EXPECT_EQ(t.anchorMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(t.anchorMax(), (engine::Vec2{1, 1}));
    EXPECT_EQ(t.offsetMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(t.offsetMax(), (engine::Vec2{0, 0}));

    // The popup is the panel's child, named exactly as asked, on the stack and shown.
    EXPECT_EQ(popup->gameObject().Parent(), panel);
    EXPECT_EQ(popup->gameObject().Name(), kPlain);
    EXPECT_EQ(&popup->PopupObject(), &popup->gameObject());
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(Manager().CurrentActivePopup(), popup);
    EXPECT_TRUE(Manager().IsPopupActive());
    EXPECT_EQ(Sounding("PopupOpen"), 1);
}

TEST_F(PopupTest, AnExistingPanelIsReusedAndOnlyOneIsEverMade) {
    // The panel is authored inactive and with an Image but no Button. The manager must find it by
    // name and take over this very Image rather than add a panel beside it.
    GameObject& own = GameObject::Find("Canvas")->AddChild("PopupPanel", false);
    auto& image = own.AddComponent<engine::Image>();
    OpenPlain();
    OpenPlain();
    EXPECT_EQ(Panel(), &own);
    EXPECT_EQ(Manager().backgroundPanel(), &image);
    int panels = 0;
    // The comparison adds 0 or 1 per child, so the sum is the number of canvas children with the
    // panel's name. It has to stay 1 after two opens.
    for (const auto& child : GameObject::Find("Canvas")->Children()) panels += child->Name() == "PopupPanel";
    EXPECT_EQ(panels, 1);
}

// The first two fields are the options given to the open, the last two the expected outcome. A
// popup can only be destroyed by the panel if the panel may close it at all.
struct PanelTapCase {
    bool popupPanelClosePopup;
    bool destroyPopupOnCloseByPanel;
    bool closes;
    bool destroyed;
};

class PanelTap : public PopupTest, public ::testing::WithParamInterface<PanelTapCase> {};

TEST_P(PanelTap, TapOnThePanelClosesTheTopPopupOnlyWhenAllowed) {
    const PanelTapCase c = GetParam();
    Popup* popup = Manager().OpenPopup(
        kPlainPopup, {.closeOnDimmedPanel = c.popupPanelClosePopup, .destroyOnPanelClose = c.destroyPopupOnCloseByPanel});
    // The Ref reads null once the object is destroyed, so the outcome can be checked after the
    // tap. The raw `popup` pointer may be dangling by then.
    engine::Ref<GameObject> object(&popup->gameObject());
    auto* button = Panel()->GetComponent<engine::Button>();
    EXPECT_EQ(button->interactable(), c.popupPanelClosePopup);
    button->Press();
    Frame();
    EXPECT_EQ(Manager().IsPopupActive(), !c.closes);
    EXPECT_EQ(object.Get() == nullptr, c.destroyed);
    // The object may only be dereferenced in the case that closes without destroying. In the
    // destroying case the Ref is already null.
    if (c.closes && !c.destroyed) {
        EXPECT_FALSE(object->activeSelf()) << "hidden, not destroyed";
    }
}

// These are all four combinations of the two flags. The row {false, true, false, false} shows that
// asking for destruction has no effect while closing by the panel is off.
INSTANTIATE_TEST_SUITE_P(Flags, PanelTap,
                         ::testing::Values(PanelTapCase{false, false, false, false}, PanelTapCase{false, true, false, false},
                                           PanelTapCase{true, false, true, false}, PanelTapCase{true, true, true, true}));

TEST_F(PopupTest, TwoPopupsStackAndOnlyTheLastCloseHidesThePanel) {
    Popup* first = OpenPlain();
    Popup* second = OpenPlain();
    ASSERT_NE(first, second);
    // The stack is ordered from oldest to newest, and the current popup is its last entry.
    EXPECT_EQ(Manager().activePopups(), (std::vector<Popup*>{first, second}));
    EXPECT_EQ(Manager().CurrentActivePopup(), second);
    EXPECT_GT(second->gameObject().SiblingIndex(), first->gameObject().SiblingIndex()) << "the newest draws on top";

    Manager().CloseCurrentActivePopup(true);
    Frame();
    EXPECT_EQ(Manager().CurrentActivePopup(), first);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(allRemoved, 0);

    Manager().CloseCurrentActivePopup(true);
    Frame();
    EXPECT_FALSE(Manager().IsPopupActive());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(allRemoved, 1);
    // Further frames must not repeat the notification: it is sent once when the stack runs empty,
    // not for each frame it stays empty.
    Frames(3);
    EXPECT_EQ(allRemoved, 1);
}

// A real tap at the object's centre.
void TapOn(const GameObject& object) {
    // The touch goes through the screen position instead of Button::Press, so whatever lies on top
    // can intercept it. Began and Ended get a frame each, at the same point, to form one complete
    // tap.
    const engine::Vec2 at = engine::ui::ScreenCenter(object);
    engine::Input::InjectTouch(engine::TouchPhase::Began, at);
    engine::Application::Instance().Step(engine::Application::kFixedStep);
    engine::Input::InjectTouch(engine::TouchPhase::Ended, at);
    engine::Application::Instance().Step(engine::Application::kFixedStep);
}

TEST_F(PopupTest, OnlyTheTopPopupTakesTaps) {
    // A button of the lower popup that the upper one does not cover: a prize
    // shown over the wheel must not let a tap start another spin below it.
    Popup* lower = OpenPlain();
    GameObject& buttonObject = lower->gameObject().AddChild("Below");
    buttonObject.transform().SetSizeDelta({200, 120});
    buttonObject.transform().SetAnchoredPosition({0, 700});
    buttonObject.AddComponent<engine::Image>();
    int taps = 0;
    // The listener keeps a reference to the local counter, so no tap may reach this button after
    // the test body has returned.
    buttonObject.AddComponent<engine::Button>().onClick.Subscribe([&taps] { ++taps; });
    TapOn(buttonObject);
    ASSERT_EQ(taps, 1) << "the lone popup's button answers";

    // Closing by the panel is off, so a tap that lands on the dimming cannot remove the upper
    // popup. Otherwise the tap below could change the stack that is checked after it.
    Popup* upper = Manager().OpenPopup(kPlainPopup, {.closeOnDimmedPanel = false});
    TapOn(buttonObject);
    EXPECT_EQ(taps, 1) << "covered by the popup opened on top";
    EXPECT_EQ(Manager().CurrentActivePopup(), upper);

    Manager().ClosePopup(*upper, true);
    Frame();
    TapOn(buttonObject);
    EXPECT_EQ(taps, 2) << "on top again once the upper one is gone";

    // This popup never passes through ClosePopup, so the manager has to notice its disappearance
    // without being told. The third counted tap proves that the lower popup became reachable
    // again.
    Popup* destroyedOutright = OpenPlain();
    engine::DestroyImmediate(&destroyedOutright->gameObject());
    Frame();
    TapOn(buttonObject);
    EXPECT_EQ(taps, 3) << "a popup destroyed without closing leaves the one below on top";
}

TEST_F(PopupTest, ThePanelClosesThePopupOnTopByThatPopupsOwnRule) {
    // A must-answer popup under one that a tap outside may close: once the
    // upper one is gone, a tap outside must not close the lower one too.
    Popup* mustAnswer = Manager().OpenPopup(kPlainPopup, {.closeOnDimmedPanel = false});
    // The panel has one button for all popups, so its interactable state must follow the popup on
    // top: true now, and false again once this one is closed.
    Manager().OpenPopup(kPlainPopup, {.closeOnDimmedPanel = true});
    auto* panelButton = Panel()->GetComponent<engine::Button>();
    EXPECT_TRUE(panelButton->interactable());
    panelButton->Press();
    Frame();
    EXPECT_EQ(Manager().CurrentActivePopup(), mustAnswer);
    EXPECT_FALSE(panelButton->interactable()) << "the popup on top again keeps its own rule";
    panelButton->Press();
    Frame();
    EXPECT_EQ(Manager().CurrentActivePopup(), mustAnswer);

    // And the other way round: a closable one under a must-answer one.
    Manager().ClosePopup(*mustAnswer, true);
    Frame();
    // The stack is empty at this point, yet `panelButton` is still used below. That works because
    // closing the last popup hides the panel and keeps it for the next open.
    Popup* closable = Manager().OpenPopup(kPlainPopup, {.closeOnDimmedPanel = true});
    Popup* question = Manager().OpenPopup(kPlainPopup, {.closeOnDimmedPanel = false});
    EXPECT_FALSE(panelButton->interactable());
    Manager().ClosePopup(*question, true);
    Frame();
    EXPECT_TRUE(panelButton->interactable());
    EXPECT_EQ(Manager().CurrentActivePopup(), closable);
    panelButton->Press();
    Frame();
    EXPECT_FALSE(Manager().IsPopupActive());
}

TEST_F(PopupTest, APopupWithoutAnimationIsRemovedOnItsCloseFrame) {
    Popup* popup = OpenPlain(Animation::None);
    EXPECT_FALSE(popup->tween);
    engine::Ref<GameObject> object(&popup->gameObject());
    Frame();
    Manager().ClosePopup(*popup, true);
    // No frame runs between the close and these checks: the stack, the notification, the panel and
    // the sound are all settled inside ClosePopup. Only the destruction of the object waits for
    // the end of the frame.
    EXPECT_FALSE(Manager().IsPopupActive()) << "off the stack at once";
    EXPECT_EQ(allRemoved, 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Sounding("PopupClose"), 1);
    Frame();
    EXPECT_EQ(object.Get(), nullptr) << "destroyed at the end of that frame";
}

TEST_F(PopupTest, ClosingWithoutDestroyHidesThePopupAndItCanBeShownAgainInPlace) {
    Popup* popup = OpenPlain(Animation::RigtoToLefet, 0.5f);
    const engine::Vec3 target{0, 0, 0};
    // 0.6 seconds outlast the opening slide of 0.5, so the close starts from the resting position.
    // The 0.7 seconds after it leave the close time to finish before the popup is inspected.
    Seconds(0.6);
    Manager().ClosePopup(*popup, false);
    Seconds(0.7);
    ASSERT_NE(engine::Ref<Popup>(popup).Get(), nullptr);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(Manager().IsPopupActive());
    EXPECT_FALSE(popup->tween) << "the finished close lets the opening go";
    EXPECT_NEAR(popup->transform().position().x, target.x, 1e-4f) << "back where it opened, not off screen";

    // This overload takes an existing popup and returns the same one, so pointers to a hidden
    // popup stay valid across showings.
    EXPECT_EQ(Manager().OpenPopup(*popup), popup);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Manager().activePopups(), (std::vector<Popup*>{popup}));
    Manager().OpenPopup(*popup);
    EXPECT_EQ(Manager().activePopups().size(), 1u) << "showing it twice does not stack it twice";
}

TEST_F(PopupTest, ShowingAKeptPopupAgainTakesTheOptionsOfThatShowing) {
    Popup* popup = OpenPlain();
    Manager().ClosePopup(*popup, false);
    // The wait lets the sound of the first opening end. The count of 0 further down then speaks
    // for the second showing alone.
    Frames(60);
    const engine::Vec3 target = popup->transform().position();
    Manager().OpenPopup(*popup, {.animation = Animation::RigtoToLefet, .duration = 0.5f, .closeOnDimmedPanel = true,
                                 .soundEffect = false});
    ASSERT_TRUE(popup->tween);
    // Checked before any frame has run, so the open itself must already move the popup to the
    // start of its slide.
    EXPECT_GT(popup->transform().position().x, target.x + 1.0f) << "slides in from beyond the right edge";
    EXPECT_EQ(Sounding("PopupOpen"), 0);
    EXPECT_TRUE(Panel()->GetComponent<engine::Button>()->interactable());
    Seconds(0.6);
    EXPECT_NEAR(popup->transform().position().x, target.x, 1e-4f);
}

TEST_F(PopupTest, ClosingAPopupNotOnTheStackStillHidesItAndReportsAnEmptyStack) {
    Popup* popup = OpenPlain();
    Manager().ClosePopup(*popup, false);
    ASSERT_EQ(allRemoved, 1);
    // The popup left the stack with the first close, but this call still runs in full: a second
    // notification, a second sound, and now the destruction that the first close did not ask for.
    Manager().ClosePopup(*popup, true);
    EXPECT_EQ(allRemoved, 2);
    EXPECT_EQ(Sounding("PopupClose"), 2);
    engine::Ref<GameObject> object(&popup->gameObject());
    Frame();
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(PopupTest, ClosePopupEventGoesThroughTheNotificationToTheManager) {
    Popup* popup = OpenPlain();
    popup->ClosePopupEvent(true);
    // The flag passed to ClosePopupEvent must arrive unchanged in the notification, and the
    // manager acts on it within the same call, as no frame runs before the stack is checked.
    EXPECT_EQ(closeRequests, (std::vector<bool>{true}));
    EXPECT_FALSE(Manager().IsPopupActive());
}

TEST_F(PopupTest, PlainOpenHasNoAnimationAndOpenWithoutSoundIsSilent) {
    Popup* plain = Manager().OpenPopup(kPlainPopup);
    EXPECT_FALSE(plain->tween);
    EXPECT_EQ(Sounding("PopupOpen"), 1);
    // Sounding covers only what is still playing, so the sound of the first open has to run out
    // before silence can be expected from the second.
    Frames(60);
    Popup* silent = Manager().OpenPopup(kPlainPopup, {.animation = Animation::None, .duration = 0.7f, .soundEffect = false});
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(Sounding("PopupOpen"), 0);
}

TEST_F(PopupTest, SceneChangeEmptiesTheStackWithoutAnyNotification) {
    // One popup is still in its opening animation when the scene changes, so the 60 frames
    // afterwards would bring out a late close or notification from it.
    OpenPlain(Animation::BottomUp);
    OpenPlain();
    Frame();
    Scenes().LoadSceneNow("OtherScene");
    EXPECT_FALSE(Manager().IsPopupActive());
    EXPECT_EQ(Manager().CurrentActivePopup(), nullptr);
    // The panel belonged to the old scene's canvas, so the manager must drop its pointer to it and
    // look for a panel anew on the next open.
    EXPECT_EQ(Manager().backgroundPanel(), nullptr);
    Frames(60);
    EXPECT_TRUE(closeRequests.empty());
    EXPECT_EQ(allRemoved, 0);

    // The next open finds its way into the new scene's canvas.
    Popup* popup = OpenPlain();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject().Parent(), Panel());
    EXPECT_EQ(&Panel()->GetScene(), Scenes().ActiveScene());
}

TEST_F(PopupTest, WithoutACanvasTheOpenLogsAndReturnsNone) {
    Scenes().LoadSceneNow("NoCanvasScene");
    testsupport::LogCapture log(engine::LogLevel::Error);
    EXPECT_EQ(OpenPlain(), nullptr);
    // The whole list of lines is compared, so the failed open must log this message once and no
    // other error.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "PopupManager: Main Canvas object with the name: Canvas not Found, please check and set "
                               "the current canvas name in PopupManager class as MAIN_CANVAS_NAME"}));
    EXPECT_FALSE(Manager().IsPopupActive());
}

TEST_F(PopupTest, ATemplateWithoutAPopupComponentLogsAndLeavesNothingBehind) {
    testsupport::LogCapture log(engine::LogLevel::Error);
    EXPECT_EQ(Manager().OpenPopup(kNoPopupPopup), nullptr);
    EXPECT_TRUE(log.Has("PrefabManager: The prefab NoPopupHere loaded must have the Popup component", engine::LogLevel::Error));
    EXPECT_FALSE(Manager().IsPopupActive());
    // The panel exists by now but must be hidden again, because with no popup on the stack nothing
    // could close it.
    EXPECT_FALSE(PanelShown()) << "no dimming left with nothing to close";
    // The rejected instance may wait for the end of the frame to be destroyed, so the panel's
    // children are counted after it.
    Frame();
    EXPECT_EQ(Panel()->ChildCount(), 0u);
}

TEST_F(PopupTest, AnUnknownTemplateLogsAndLeavesTheOpenStackAlone) {
    Popup* open = OpenPlain();
    testsupport::LogCapture log(engine::LogLevel::Error);
    EXPECT_EQ(Manager().OpenPopup(PopupName{"NoSuchPopup"}), nullptr);
    EXPECT_TRUE(log.Has("Popup/NoSuchPopup", engine::LogLevel::Error));
    EXPECT_EQ(Manager().activePopups(), (std::vector<Popup*>{open}));
    // A failed open may hide the panel only when the stack is empty. Here one popup remains and
    // still needs its dimming.
    EXPECT_TRUE(PanelShown()) << "the popup already open keeps its panel";
}

TEST_F(PopupTest, APopupDestroyedBehindTheManagersBackLeavesTheStack) {
    Popup* first = OpenPlain();
    Popup* second = OpenPlain();
    // Destroy, unlike DestroyImmediate, takes effect at the end of the frame, so a frame must pass
    // before the stack is asked. `second` must not be used after that.
    engine::Destroy(&second->gameObject());
    Frame();
    EXPECT_EQ(Manager().CurrentActivePopup(), first);
}

}  // namespace
}  // namespace popuptest
