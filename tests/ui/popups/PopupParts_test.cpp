// The small parts: the loading popup's tag and ring, the safe-area helper,
// and the notifications' raise operations.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/core/RectTransform.h"
#include "progress/Constants.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupManagerCanvasHelper.h"

namespace popuptest {
namespace {

// The tag must hold in two situations: with no Configure call at all, and after someone else has
// overwritten it.
TEST_F(PopupTest, LoadingPopupTagsItselfAndTurnsItsRing) {
    auto* loading = dynamic_cast<LoadingPopup*>(Manager().OpenPopup(PopupConstants::POPUP_LOADING));
    ASSERT_NE(loading, nullptr);
    // A frame lets the popup start up; no test code has set the tag by then.
    Frame();
    EXPECT_EQ(loading->TagGeneric(), "LoadingPopup");
    loading->SetTagGeneric("Other");
    // Called without options, Configure must put the popup's own tag back over "Other".
    loading->Configure();
    EXPECT_EQ(loading->TagGeneric(), "LoadingPopup");
    ASSERT_TRUE(loading->spinner);
    const float before = loading->spinner->transform().localRotation();
    Frames(6);
    // Six frames at 60 per second make 0.1 seconds, so the angle must drop by a tenth of
    // kSpinSpeed. The minus sign fixes the direction of the turn.
    EXPECT_NEAR(loading->spinner->transform().localRotation(), before - LoadingPopup::kSpinSpeed * 0.1f, 1e-2f);
}

TEST_F(PopupTest, CanvasHelperAnchorsSafeAreaWhenThePopupStarts) {
    // A notch of 120 pixels at the top and 60 at the bottom.
    engine::Display::SetSafeArea({0, 60, 1080, 1740});
    // Opened after the safe area is set, so the helper finds these values when it starts.
    Popup* popup = Manager().OpenPopup(PopupConstants::POPUP_GENERIC);
    ASSERT_NE(popup->GetComponent<PopupManagerCanvasHelper>(), nullptr);
    engine::GameObject* safeArea = popup->gameObject().FindChild("SafeArea");
    ASSERT_NE(safeArea, nullptr);
    // The helper does its work on start, so the anchors are read one frame later.
    Frame();
    EXPECT_NEAR(safeArea->transform().anchorMin().x, 0.0f, 1e-6f);
    // Anchors are fractions of the 1920 pixel height: 60 / 1920 = 0.03125 here, and (60 + 1740) /
    // 1920 = 0.9375 for the upper edge.
    EXPECT_NEAR(safeArea->transform().anchorMin().y, 60.0f / 1920, 1e-6f);
    EXPECT_NEAR(safeArea->transform().anchorMax().x, 1.0f, 1e-6f);
    EXPECT_NEAR(safeArea->transform().anchorMax().y, 1800.0f / 1920, 1e-6f);
}

TEST_F(PopupTest, RaisingWithoutListenersDoesNothingAndListenersGetThePopup) {
    // Drops the fixture's own listeners, so the first three raises reach nobody; the empty list
    // below confirms it.
    events.Clear();
    Popup* popup = OpenPlain();
    PopupEvents::ConfirmTappedPopup(*popup);
    PopupEvents::UndoTappedPopup(*popup);
    PopupEvents::AllPopupsRemovedFromStack();
    EXPECT_TRUE(confirmed.empty());

    int calls = 0;
    // Adds one only when the argument is the very popup raised, so a total of 3 needs both right
    // senders and the empty-stack call.
    engine::Subscription confirm(PopupEvents::OnConfirmTappedPopupEvent, [&](Popup& p) { calls += &p == popup; });
    engine::Subscription undo(PopupEvents::OnUndoTappedPopupEvent, [&](Popup& p) { calls += &p == popup; });
    engine::Subscription empty(PopupEvents::OnAllPopuRemovedFromStack, [&] { ++calls; });
    PopupEvents::ConfirmTappedPopup(*popup);
    PopupEvents::UndoTappedPopup(*popup);
    PopupEvents::AllPopupsRemovedFromStack();
    EXPECT_EQ(calls, 3);
}

TEST_F(PopupTest, FrameworkTemplatesAreRegisteredUnderPopup) {
    // Opening looks templates up under "Popup/" plus the name, so a missing registration shows
    // here by name.
    for (auto name : {PopupConstants::POPUP_GENERIC, PopupConstants::POPUP_GENERIC_SINGLE_BUTTON,
                      PopupConstants::POPUP_GENERIC_MESSAGE_BOX, PopupConstants::POPUP_LOADING})
        EXPECT_TRUE(engine::Prefabs::Has("Popup/" + std::string(name.value()))) << name.value();
}

TEST_F(PopupTest, TheGenericPopupsNamesAgreeWithTheGamesConstants) {
    const struct {
        PopupName typed;
        const char* constant;
    } cases[] = {
        {PopupConstants::POPUP_GENERIC, Constants::POPUP_GENERIC},
        {PopupConstants::POPUP_GENERIC_SINGLE_BUTTON, Constants::POPUP_GENERIC_SINGLE_BUTTON},
    };
    // The string view makes this a comparison of text; two equal constants may sit at different
    // addresses.
    for (const auto& c : cases) EXPECT_EQ(c.typed, std::string_view(c.constant));
}

}  // namespace
}  // namespace popuptest
