// The question popup and the one-button message popup: configuration,
// buttons, notifications and closing themselves.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "locale/CurrentLanguage.h"
#include "ui/popups/GenericSingleButton.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupGeneric.h"

namespace popuptest {
namespace {

// The tests built on this fixture follow one path: Open puts the popup on the stack, the test
// calls Configure on it, then buttons are pressed and the lists kept by the fixture are compared.
class GenericPopupTest : public PopupTest {
protected:
    // The language is set through a static call and outlives the test object. Left on Italian, it
    // could make a later test find "Annulla" where it expects "Cancel".
    void TearDown() override {
        CurrentLanguage::Set(LangCode::EN);
        PopupTest::TearDown();
    }
    // The popup comes back unconfigured and with its 0.7 second slide just begun. Tests that want
    // it settled run 60 frames, one second, before they press anything.
    PopupGeneric& Open() {
        Popup* popup = Manager().OpenPopup(PopupConstants::POPUP_GENERIC, {.animation = Animation::RigtoToLefet, .duration = 0.7f});
        auto* generic = dynamic_cast<PopupGeneric*>(popup);
        EXPECT_NE(generic, nullptr);
        return *generic;
    }
    // An empty reference counts as not shown, because the && stops before the object is touched.
    // The hierarchy is asked, not only the button's own flag.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject().activeInHierarchy(); }
};

struct ButtonsCase {
    // Decides the undo button alone; the confirm button is expected with either value.
    bool confirmationPopup;
    bool closeButtonActive;
};

class GenericButtons : public GenericPopupTest, public ::testing::WithParamInterface<ButtonsCase> {};

// Four runs cover each pairing of the two flags. With {false, true}, for instance, undo must be
// hidden while close is shown, so neither flag may affect the other's button.
TEST_P(GenericButtons, ConfigureSetsTagTextsAndWhichButtonsShow) {
    const ButtonsCase c = GetParam();
    PopupGeneric& popup = Open();
    popup.Configure({.tag = "PopupBackHome",
                     .title = "Leave the level?",
                     .description = "You will go back.",
                     .confirmationPopup = c.confirmationPopup,
                     .closeButtonActive = c.closeButtonActive});
    EXPECT_EQ(popup.TagGeneric(), "PopupBackHome");
    EXPECT_EQ(popup.textTitle->text(), "Leave the level?");
    EXPECT_EQ(popup.textDescription->text(), "You will go back.");
    // Configure was given no captions, so these two are the popup's own texts under English.
    EXPECT_EQ(popup.TextButtonConfirm(), "OK");
    EXPECT_EQ(popup.TextButtonUndo(), "Cancel");
    EXPECT_TRUE(Shown(popup.buttonConfirm));
    EXPECT_EQ(Shown(popup.buttonUndo), c.confirmationPopup);
    EXPECT_EQ(Shown(popup.buttonClose), c.closeButtonActive);
}

INSTANTIATE_TEST_SUITE_P(Flags, GenericButtons,
                         ::testing::Values(ButtonsCase{true, true}, ButtonsCase{true, false}, ButtonsCase{false, true},
                                           ButtonsCase{false, false}));

TEST_F(GenericPopupTest, ButtonCaptionsFollowTheLanguage) {
    // Set before the open, so the captions come out Italian whether opening or configuring reads
    // the language.
    CurrentLanguage::Set(LangCode::IT);
    PopupGeneric& popup = Open();
    popup.Configure({.tag = "Any", .confirmationPopup = true});
    EXPECT_EQ(popup.TextButtonUndo(), "Annulla");
    // "OK" is the same in both languages, so the undo caption is the one that proves the switch.
    EXPECT_EQ(popup.TextButtonConfirm(), "OK");
}

TEST_F(GenericPopupTest, ConfirmAndUndoReportThePopupAndLeaveItOpen) {
    PopupGeneric& popup = Open();
    popup.Configure(
        {.tag = "PopupRating", .title = "Title", .description = "Text", .confirmationPopup = true, .closeButtonActive = true});
    // One second outlasts the 0.7 second opening slide, so the presses meet a popup at rest.
    Frames(60);
    popup.buttonConfirm->Press();
    // Comparing the whole list checks the sender and also that one press reports once.
    EXPECT_EQ(confirmed, (std::vector<Popup*>{&popup}));
    EXPECT_EQ(Sounding("ButtonClick"), 1);
    popup.buttonUndo->Press();
    EXPECT_EQ(undone, (std::vector<Popup*>{&popup}));
    // Time for a wrongly started close to finish; without it a popup still sliding out might go
    // unnoticed.
    Frames(60);
    EXPECT_EQ(Manager().CurrentActivePopup(), &popup) << "the listener closes it, not the popup";
    EXPECT_TRUE(closeRequests.empty());
}

struct AutoCloseCase {
    const char* name;
    bool undo;  // which button is tapped
};

class AutoClose : public GenericPopupTest, public ::testing::WithParamInterface<AutoCloseCase> {};

// Both auto-close flags are set in both runs, so only the tapped button differs. "Silently" refers
// to the confirm and undo notifications: the close request is still raised, and it carries true
// for destroy.
TEST_P(AutoClose, WithBothFlagsTheTappedButtonClosesAndDestroysThePopupSilently) {
    PopupGeneric& popup = Open();
    popup.Configure({.tag = "GeneralPopup",
                     .title = "Title",
                     .description = "Text",
                     .confirmationPopup = true,
                     .autoCloseOnUndo = true,
                     .autoCloseOnConfirm = true});
    // Taken while the object lives. After the destruction this reference reads null, whereas the
    // plain popup reference may no longer be used.
    engine::Ref<engine::GameObject> object(&popup.gameObject());
    Frames(60);
    (GetParam().undo ? popup.buttonUndo : popup.buttonConfirm)->Press();
    EXPECT_TRUE(confirmed.empty());
    EXPECT_TRUE(undone.empty());
    EXPECT_EQ(closeRequests, (std::vector<bool>{true}));
    // The popup was opened with a duration of 0.7 seconds, so 0.8 leaves about 0.1 for the slide
    // to end and the object to go.
    Seconds(0.8);
    EXPECT_FALSE(Manager().IsPopupActive());
    EXPECT_EQ(allRemoved, 1);
    EXPECT_EQ(object.Get(), nullptr);
}

// The third argument turns the case name into the test's suffix, so names must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Buttons, AutoClose, ::testing::Values(AutoCloseCase{"Confirm", false}, AutoCloseCase{"Undo", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenericPopupTest, TheCloseButtonClosesAndDestroys) {
    PopupGeneric& popup = Open();
    popup.Configure({.tag = "HomeCatInfo", .title = "Title", .description = "Text", .closeButtonActive = true});
    engine::Ref<engine::GameObject> object(&popup.gameObject());
    // Pressed with no frame in between, so the close begins while the popup is still at the start
    // of its opening slide.
    popup.buttonClose->Press();
    EXPECT_EQ(closeRequests, (std::vector<bool>{true}));
    Seconds(0.8);
    EXPECT_EQ(object.Get(), nullptr);
}

class SingleButtonTest : public PopupTest {
protected:
    GenericSingleButton& Open() {
        auto* popup = dynamic_cast<GenericSingleButton*>(
            Manager().OpenPopup(PopupConstants::POPUP_GENERIC_SINGLE_BUTTON));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
};

TEST_F(SingleButtonTest, WithoutAPictureThePictureElementGoes) {
    GenericSingleButton& popup = Open();
    // Asserted first, because the last check expects this reference to be empty and would prove
    // nothing if it had never been set.
    ASSERT_TRUE(popup._rawImage);
    popup.Configure({.tag = "CategoryCompleted", .title = "Well done", .description = "Next one"});
    EXPECT_EQ(popup.TagGeneric(), "CategoryCompleted");
    EXPECT_EQ(popup.textTitle->text(), "Well done");
    EXPECT_EQ(popup.textDescription->text(), "Next one");
    EXPECT_EQ(popup.TextButtonConfirm(), "Confirm");
    EXPECT_TRUE(popup.buttonConfirm->gameObject().activeInHierarchy());
    // The flag was left out of the options, which must mean no close button.
    EXPECT_FALSE(popup.buttonClose->gameObject().activeSelf());
    EXPECT_FALSE(popup.buttonUndo) << "one button only";
    // The picture element is gone only after a frame has run, so the reference is checked after
    // this and not straight after Configure.
    Frame();
    EXPECT_FALSE(popup._rawImage);
}

TEST_F(SingleButtonTest, AGivenPictureIsShownAndConfirmReports) {
    GenericSingleButton& popup = Open();
    const auto picture = engine::Texture2D::Solid(engine::Color::White());
    popup.Configure(
        {.tag = "InfoIddenWords", .title = "Hidden words", .description = "Find them", .closeButtonActive = true, .picture = picture});
    // Gives a wrongly scheduled removal of the picture element time to happen before the check.
    Frame();
    ASSERT_TRUE(popup._rawImage);
    EXPECT_EQ(popup._rawImage->texture(), picture);
    EXPECT_TRUE(popup.buttonClose->gameObject().activeSelf());
    popup.buttonConfirm->Press();
    EXPECT_EQ(confirmed, (std::vector<Popup*>{&popup}));
}

}  // namespace
}  // namespace popuptest
