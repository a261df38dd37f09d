// The toast: off the stack, sliding in from the top edge and out again,
// then gone.
#include <gtest/gtest.h>

#include <string>

#include "PopupFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"
#include "ui/popups/GenericMessageBox.h"
#include "ui/popups/MessageBoxPopupManager.h"

namespace popuptest {
namespace {

// Follows one toast from ShopPopup to its removal by advancing time with Seconds and Frame. Its
// place is read from the RectTransform and its content from the GenericMessageBox on the same
// object. The other tests cover screen sizes, the optional picture, a scene without a canvas, and
// a popup that is already open. Positions are compared within this tolerance, because a slide ends
// on computed floats.
constexpr float kToastTolerance = 1e-2f;

TEST_F(PopupTest, ToastSlidesInStaysAndSlidesOutThenGoes) {
    engine::GameObject* toast = MessageBoxPopupManager::ShopPopup("You already found this word!", 2, true, 0.1f);
    ASSERT_NE(toast, nullptr);
    // The toast is destroyed during the test, so its end is checked through this reference. The
    // raw pointer and `t` must not be used after the last wait.
    engine::Ref<engine::GameObject> object(toast);
    engine::RectTransform& t = toast->transform();
    // The anchor sits on the top edge, so a centre half a height above it leaves the whole toast
    // just out of view.
    const float hidden = t.rect().height / 2;
    EXPECT_EQ(toast->Parent()->Name(), "Canvas");
    EXPECT_EQ(t.anchorMin(), (engine::Vec2{0.5f, 1}));
    EXPECT_EQ(t.anchorMax(), (engine::Vec2{0.5f, 1}));
    EXPECT_NEAR(t.anchoredPosition().y, hidden, kToastTolerance) << "starts just above the top edge";
    EXPECT_EQ(toast->GetComponent<GenericMessageBox>()->label()->text(), "You already found this word!");

    Seconds(0.5);
    EXPECT_NEAR(t.anchoredPosition().y, -192.0f, kToastTolerance) << "a tenth of the screen height down";
    EXPECT_FALSE(Manager().IsPopupActive()) << "never on the stack";
    EXPECT_EQ(Manager().CurrentActivePopup(), nullptr);
    EXPECT_EQ(Panel(), nullptr) << "and never dimmed";

    Seconds(2.0);
    EXPECT_NEAR(t.anchoredPosition().y, -192.0f, kToastTolerance) << "stays for its duration";
    // Three seconds have now passed: two of stay, with the slides in and out taking less than the
    // remaining one.
    Seconds(0.5);
    EXPECT_EQ(object.Get(), nullptr) << "removed once back above the edge";
    EXPECT_EQ(allRemoved, 0);
}

// The toast is placed in the canvas's units, the ones its anchored position is
// in: the same tenth of the screen down on a small window as on the reference.
TEST_F(PopupTest, ToastStopsTheSameShareOfTheScreenDownAtEverySize) {
    struct Size {
        int width, height;
    };
    // All three sizes are 9:16, so the canvas stays 1920 units high and the stop stays at -192. In
    // pixels the same tenth is 192, 96 and 128.
    for (const Size size : {Size{1080, 1920}, Size{540, 960}, Size{720, 1280}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        engine::Display::SetSize(size.width, size.height);
        Scenes().LoadSceneNow("PopupScene");
        engine::GameObject* toast = MessageBoxPopupManager::ShopPopup("Again", 2, true, 0.1f);
        ASSERT_NE(toast, nullptr);
        Seconds(0.5);
        EXPECT_NEAR(toast->transform().anchoredPosition().y, -192.0f, kToastTolerance) << "canvas units";
        EXPECT_NEAR(engine::ui::ScreenCenter(*toast).y, 0.1f * static_cast<float>(size.height), 0.5f) << "pixels";
    }
}

TEST_F(PopupTest, ToastPictureGoesWithoutShowImageAndIsReplacedWhenGiven) {
    engine::GameObject* plain = MessageBoxPopupManager::ShopPopup("No picture", 1, false, 0.1f);
    auto* box = plain->GetComponent<GenericMessageBox>();
    EXPECT_EQ(box->image(), nullptr);
    // The box gives up its image at once, but the picture's component is only expected to be gone
    // after a frame.
    Frame();
    EXPECT_EQ(plain->GetComponentInChildren<engine::RawImage>(true), nullptr);

    const auto picture = engine::Texture2D::Solid(engine::Color::White());
    engine::GameObject* pictured = MessageBoxPopupManager::ShopPopup("Picture", 1, true, 0.1f, picture);
    EXPECT_EQ(pictured->GetComponent<GenericMessageBox>()->image()->texture(), picture);

    engine::GameObject* icon = MessageBoxPopupManager::ShopPopup("Own icon", 1, true, 0.1f);
    ASSERT_NE(icon->GetComponent<GenericMessageBox>()->image(), nullptr);
    EXPECT_NE(icon->GetComponent<GenericMessageBox>()->image()->texture(), nullptr) << "the template's picture stays";
}

TEST_F(PopupTest, ToastWithoutACanvasLogsAndShowsNothing) {
    Scenes().LoadSceneNow("NoCanvasScene");
    // Capturing starts after the scene has loaded, so the single error counted comes from
    // ShopPopup.
    testsupport::LogCapture log(engine::LogLevel::Error);
    EXPECT_EQ(MessageBoxPopupManager::ShopPopup("Hello", 2, true, 0.1f), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(PopupTest, ToastLeavesTheStackAndItsPopupsAlone) {
    Popup* popup = OpenPlain();
    MessageBoxPopupManager::ShopPopup("Hello", 1, true, 0.1f);
    // Long enough for the one-second toast to slide in, stay and leave, so its removal is covered
    // too.
    Seconds(2.5);
    EXPECT_EQ(Manager().activePopups(), (std::vector<Popup*>{popup}));
}

}  // namespace
}  // namespace popuptest
