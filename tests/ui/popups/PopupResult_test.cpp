// The answer callback an open can give: what it hears for each way a popup is
// answered or closed, once each, in order, beside the notifications, and
// never after its popup went without a close.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupGeneric.h"

namespace popuptest {
namespace {

// Gives the words that the expected journals are written in. The switch has no default, and a
// value outside the three falls through to "?", which matches no expected entry.
std::string Name(PopupResult result) {
    switch (result) {
        case PopupResult::Confirmed: return "Confirmed";
        case PopupResult::Undone: return "Undone";
        case PopupResult::Closed: return "Closed";
    }
    return "?";
}

using Journal = std::vector<std::string>;

// Callbacks and notifications write to one list, so a single comparison checks what was heard, how
// often and in which order.
class PopupResultTest : public PopupTest {
protected:
    void SetUp() override {
        // The base set-up runs first, and the journal's listeners are then added to the fixture's.
        PopupTest::SetUp();
        // The notifications in the same journal as the callback, to see the order.
        events.Add(PopupEvents::OnConfirmTappedPopupEvent, [this](Popup& p) { journal.push_back("event:confirm:" + p.TagGeneric()); });
        events.Add(PopupEvents::OnUndoTappedPopupEvent, [this](Popup& p) { journal.push_back("event:undo:" + p.TagGeneric()); });
        // This notification brings no popup, so its entry has no tag.
        events.Add(PopupEvents::OnAllPopuRemovedFromStack, [this] { journal.push_back("event:empty"); });
    }

    // The prefix tells callbacks of different openings apart, as in "first:Closed". It is captured
    // by value because the callback runs long after this call has returned.
    PopupResultCallback Recorder(std::string who = "") {
        return [this, who](PopupResult result) { journal.push_back(who + Name(result)); };
    }

    // Configures the popup right after the open, so the tag is in place before any button is
    // pressed and the entries read "event:confirm:Question".
    PopupGeneric& OpenQuestion(PopupGenericOptions configuration, PopupOpenOptions options) {
        auto* popup = dynamic_cast<PopupGeneric*>(Manager().OpenPopup(PopupConstants::POPUP_GENERIC, std::move(options)));
        EXPECT_NE(popup, nullptr);
        popup->Configure(std::move(configuration));
        return *popup;
    }

    Journal journal;
};

struct AnswerCase {
    const char* name;
    Animation animation;
    // Goes to both auto-close options, for confirm and for undo.
    bool autoClose;
    bool closeOnDimmedPanel;
    // Receives the popup as an argument, since none exists yet when the table of cases is built.
    std::function<void(PopupGeneric&)> act;
    Journal expected;  // after the action and enough time for any closing slide
};

// GoogleTest finds this function by its argument type and prints the case name in failure messages
// instead of the bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class Answers : public PopupResultTest, public ::testing::WithParamInterface<AnswerCase> {};

// "Once" is meant per answer and per close: two confirms give two entries, while a popup that is
// confirmed and then closed gives one of each.
TEST_P(Answers, EachAnswerAndEachCloseIsHeardOnceBeforeTheNotifications) {
    const AnswerCase& c = GetParam();
    PopupGeneric& popup = OpenQuestion({.tag = "Question",
                                        .confirmationPopup = true,
                                        .closeButtonActive = true,
                                        .autoCloseOnUndo = c.autoClose,
                                        .autoCloseOnConfirm = c.autoClose},
                                       {.animation = c.animation,
                                        .duration = 0.5f,
                                        .closeOnDimmedPanel = c.closeOnDimmedPanel,
                                        .onResult = Recorder()});
    // Outlasts the 0.5 second opening slide, so each action starts from a popup at rest.
    Seconds(0.6);
    c.act(popup);
    // More than twice the 0.5 second slide, so a late or repeated callback would also land in the
    // journal before it is compared.
    Seconds(1.2);
    EXPECT_EQ(journal, c.expected);
}

// The cases below are written outside the fixture and cannot use its Manager(). They ask for the
// manager only when an action runs, not when the table is built.
PopupManager& Popups() { return PopupManager::Instance(); }

INSTANTIATE_TEST_SUITE_P(
    Ways, Answers,
    ::testing::Values(
        AnswerCase{"Confirm", Animation::RigtoToLefet, false, false, [](PopupGeneric& p) { p.buttonConfirm->Press(); },
                   {"Confirmed", "event:confirm:Question"}},
        AnswerCase{"Undo", Animation::RigtoToLefet, false, false, [](PopupGeneric& p) { p.buttonUndo->Press(); },
                   {"Undone", "event:undo:Question"}},
        AnswerCase{"ConfirmTwice", Animation::None, false, false,
                   [](PopupGeneric& p) {
                       // Without auto-close the popup stays open and keeps its callback, so the
                       // second press is heard just like the first.
                       p.buttonConfirm->Press();
                       p.buttonConfirm->Press();
                   },
                   {"Confirmed", "event:confirm:Question", "Confirmed", "event:confirm:Question"}},
        AnswerCase{"ConfirmThenTheRouterCloses", Animation::RigtoToLefet, false, false,
                   [](PopupGeneric& p) {
                       p.buttonConfirm->Press();
                       // Plays the part of a listener that closes the popup after its answer. The
                       // close adds its own "Closed"; the earlier "Confirmed" does not stand in
                       // for it.
                       Popups().CloseCurrentActivePopup(true);
                   },
                   {"Confirmed", "event:confirm:Question", "Closed", "event:empty"}},
        AnswerCase{"AutoClosingConfirm", Animation::RigtoToLefet, true, false, [](PopupGeneric& p) { p.buttonConfirm->Press(); },
                   {"Confirmed", "Closed", "event:empty"}},
        AnswerCase{"AutoClosingUndo", Animation::None, true, false, [](PopupGeneric& p) { p.buttonUndo->Press(); },
                   {"Undone", "Closed", "event:empty"}},
        AnswerCase{"CloseButton", Animation::PushIn, false, false, [](PopupGeneric& p) { p.buttonClose->Press(); },
                   {"Closed", "event:empty"}},
        AnswerCase{"DimmedPanel", Animation::BottomUp, false, true,
                   [](PopupGeneric&) { Popups().backgroundPanel()->gameObject().GetComponent<engine::Button>()->Press(); },
                   {"Closed", "event:empty"}},
        AnswerCase{"ClosedKeptForLater", Animation::None, false, false,
                   [](PopupGeneric&) { Popups().CloseCurrentActivePopup(false); }, {"Closed", "event:empty"}},
        AnswerCase{"ClosedAgainWhileSlidingOut", Animation::RigtoToLefet, false, false,
                   [](PopupGeneric& p) {
                       // Starts the slide out. Nothing is reported until it ends.
                       Popups().ClosePopup(p, false);
                       // Only 0.1 of the 0.5 seconds pass, so the second close arrives in the
                       // middle of the slide. It must join the close under way: one "Closed" and
                       // one "event:empty" in total.
                       engine::Application::Instance().StepSeconds(0.1);
                       Popups().ClosePopup(p, true);
                   },
                   {"Closed", "event:empty"}},
        AnswerCase{"ClosedTwiceAtOnce", Animation::None, false, false,
                   [](PopupGeneric& p) {
                       // With no animation this close finishes within the call and uses up the
                       // callback.
                       Popups().ClosePopup(p, false);
                       // The popup is off the stack by now. The close still reports an empty
                       // stack, hence the second "event:empty", but there is no callback left for
                       // a second "Closed".
                       Popups().ClosePopup(p, true);
                   },
                   {"Closed", "event:empty", "event:empty"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupResultTest, ClosedComesWhenThePopupHasLeftTheStackAndIsHidden) {
    // The lambda holds the popup variable by reference. It is filled when the open returns, well
    // before the close that reads it.
    Popup* popup = Manager().OpenPopup(kPlainPopup, {.onResult = [&](PopupResult result) {
                                           journal.push_back(Name(result));
                                           EXPECT_FALSE(Manager().IsPopupActive());
                                           EXPECT_FALSE(popup->gameObject().activeSelf());
                                       }});
    Manager().CloseCurrentActivePopup(false);
    // Also proves that the callback ran; otherwise the two checks inside it would have been
    // skipped unnoticed.
    EXPECT_EQ(journal, (Journal{"Closed", "event:empty"}));
}

TEST_F(PopupResultTest, APopupOpenedFromTheClosedCallbackKeepsThePanelUp) {
    Popup* next = nullptr;
    Manager().OpenPopup(kPlainPopup, {.onResult = [&](PopupResult result) {
                                          // Opens a new popup while the manager is still in the
                                          // middle of closing the old one.
                                          if (result == PopupResult::Closed) next = Manager().OpenPopup(kPlainPopup);
                                      }});
    Manager().CloseCurrentActivePopup(true);
    ASSERT_NE(next, nullptr);
    // The manager must look at the stack after the callback, not before it. Deciding earlier would
    // hide the panel under the new popup and report an empty stack that is not empty.
    EXPECT_EQ(Manager().activePopups(), (std::vector<Popup*>{next}));
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(allRemoved, 0) << "the stack was never reported empty";
}

TEST_F(PopupResultTest, ACallbackThatClosesOnConfirmHearsConfirmedThenClosed) {
    // Declared ahead of the open because the callback needs a name for the popup that the open has
    // yet to return.
    PopupGeneric* popup = nullptr;
    popup = &OpenQuestion({.tag = "SelfClosing", .confirmationPopup = true},
                          {.onResult = [&](PopupResult result) {
                              journal.push_back(Name(result));
                              if (result == PopupResult::Confirmed) Manager().ClosePopup(*popup, true);
                          }});
    popup->buttonConfirm->Press();
    // The close runs inside the confirm callback and, having no animation, finishes there. Its two
    // entries therefore come before the confirm notification, which is raised once the callback
    // returns. The tag can still be read because destruction waits for the end of the frame.
    EXPECT_EQ(journal, (Journal{"Confirmed", "Closed", "event:empty", "event:confirm:SelfClosing"}))
        << "the routers still hear the tag";
    EXPECT_EQ(confirmed.size(), 1u);
}

TEST_F(PopupResultTest, EachOpenHasItsOwnCallback) {
    Popup* popup = Manager().OpenPopup(kPlainPopup, {.onResult = Recorder("first:")});
    // Closed without destroying, so the same object can be shown again with another callback.
    Manager().CloseCurrentActivePopup(false);
    Manager().OpenPopup(*popup, {.onResult = Recorder("second:")});
    PopupEvents::ConfirmTappedPopup(*popup);
    Manager().CloseCurrentActivePopup(false);
    Manager().OpenPopup(*popup);  // shown again without a callback
    PopupEvents::UndoTappedPopup(*popup);
    Manager().CloseCurrentActivePopup(true);
    // Plain popups are never configured, so their tags are empty and the entries end in a colon.
    // The third showing leaves only notifications, which shows that the second callback was not
    // carried over.
    EXPECT_EQ(journal, (Journal{"first:Closed", "event:empty", "second:Confirmed", "event:confirm:", "second:Closed",
                                "event:empty", "event:undo:", "event:empty"}));
}

TEST_F(PopupResultTest, ShowingAnOpenPopupAgainReplacesItsCallback) {
    Popup* popup = Manager().OpenPopup(kPlainPopup, {.onResult = Recorder("first:")});
    // The popup is still on the stack here. Being replaced is not a close, so the first callback
    // hears nothing, then or later.
    Manager().OpenPopup(*popup, {.onResult = Recorder("second:")});
    Manager().CloseCurrentActivePopup(true);
    EXPECT_EQ(journal, (Journal{"second:Closed", "event:empty"}));
}

struct GoneCase {
    const char* name;
    // Removes the popup by some means other than a finished close.
    std::function<void(Popup&)> takeAway;
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class GoneWithoutAClose : public PopupResultTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneWithoutAClose, TheCallbackIsNeverCalled) {
    int calls = 0;
    Popup* popup = Manager().OpenPopup(kPlainPopup, {.animation = Animation::RigtoToLefet,
                                                      .onResult = [&](PopupResult) { ++calls; }});
    // Shows at the end that the popup really went; otherwise a silent callback could just mean
    // that nothing had happened.
    engine::Ref<Popup> handle(popup);
    GetParam().takeAway(*popup);
    // Long enough for a slide left running to end and make a wrong call.
    Seconds(1.5);
    EXPECT_FALSE(handle);
    EXPECT_EQ(calls, 0);
    // A callback left behind in the manager might fire on the next close, so one more is tried on
    // the empty stack.
    Manager().CloseCurrentActivePopup(true);
    Frame();
    EXPECT_EQ(calls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GoneWithoutAClose,
    ::testing::Values(GoneCase{"SceneChange", [](Popup&) { engine::SceneManager::Instance().LoadSceneNow("OtherScene"); }},
                      GoneCase{"ObjectDestroyed", [](Popup& p) { engine::Destroy(&p.gameObject()); }},
                      GoneCase{"DestroyedWhileSlidingOut",
                               [](Popup& p) {
                                   engine::Application::Instance().StepSeconds(0.3);  // well into its opening
                                   // Starts a close that keeps the object, then destroys it before
                                   // the slide can end, so the close never completes.
                                   PopupManager::Instance().ClosePopup(p, false);
                                   engine::Destroy(&p.gameObject());
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupResultTest, AFailedOpenNeverCallsBack) {
    int calls = 0;
    // This template exists but has no popup component; the next one is not registered at all. In
    // both cases nothing was shown, so there is nothing to report as closed.
    EXPECT_EQ(Manager().OpenPopup(kNoPopupPopup, {.onResult = [&](PopupResult) { ++calls; }}), nullptr);
    EXPECT_EQ(Manager().OpenPopup(PopupName{"NoSuchPopup"}, {.onResult = [&](PopupResult) { ++calls; }}), nullptr);
    // A few frames catch a call that would come late rather than during the open.
    Frames(3);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace popuptest
