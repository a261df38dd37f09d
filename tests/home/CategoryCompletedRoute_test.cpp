// The game scenes' router: confirming the finished-category message closes it
// and goes back to the category list; other tags leave the scene alone.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "home/PopupEventHandler.h"
#include "ui/popups/GenericSingleButton.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupManager.h"

namespace {

using namespace adstest;

// Opens the single-button message over a scene that holds the popup router, taps its confirm
// button with injected touches, then checks which popup and scene are left. SetUp registers a bare
// CategoryScene first, so the route has somewhere to go. OpenMessage must run before TapConfirm,
// because the button is looked up by path in the active scene and exists only while the message is
// open.
class CategoryCompletedRouteTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        engine::SceneManager::Instance().Register("CategoryScene", [](engine::Scene& scene) {
            scene.CreateObject("Canvas").AddComponent<engine::Canvas>();
        });
        LoadScene([](engine::Scene& scene) { scene.CreateObject("Managers").AddComponent<PopupEventHandler>(); });
        Tick();
    }
    static std::string ActiveScene() { return engine::SceneManager::Instance().ActiveScene()->name(); }
    void TapConfirm() {
        engine::GameObject* button = engine::SceneManager::Instance().ActiveScene()->FindByPath(
            "Canvas/PopupPanel/PopupGenericSingleButton/SafeArea/Frame/Card/ButtonConfirm");
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = engine::ui::ScreenCenter(*button);
        // Press and release go in on separate frames, so the input code sees the touch begin
        // before it sees it end.
        engine::Input::InjectTouch(engine::TouchPhase::Began, at);
        Tick();
        engine::Input::InjectTouch(engine::TouchPhase::Ended, at);
        Tick();
    }
    void OpenMessage(const std::string& tag) {
        auto* message = dynamic_cast<GenericSingleButton*>(
            PopupManager::Instance().OpenPopup(PopupConstants::POPUP_GENERIC_SINGLE_BUTTON));
        ASSERT_NE(message, nullptr);
        message->Configure({.tag = tag, .title = "t", .description = "d"});
        Tick(2);
    }
};

TEST_F(CategoryCompletedRouteTest, ConfirmingTheFinishedCategoryGoesBackToTheList) {
    OpenMessage("CategoryCompleted");
    TapConfirm();
    // The message must be gone within 0.2 s, while the scene is checked only after 1.7 s in all,
    // which leaves time for the change.
    Seconds(0.2);
    EXPECT_EQ(PopupManager::Instance().CurrentActivePopup(), nullptr);
    Seconds(1.5);
    EXPECT_EQ(ActiveScene(), "CategoryScene");
}

TEST_F(CategoryCompletedRouteTest, AnUnknownTagIsLeftToItsOwner) {
    OpenMessage("SomethingElse");
    TapConfirm();
    Seconds(1.5);
    // With a tag the router does not know, even a confirm tap leaves the message open, and after
    // 1.5 s the starting scene is still active.
    EXPECT_NE(PopupManager::Instance().CurrentActivePopup(), nullptr);
    EXPECT_EQ(ActiveScene(), "AdsTest");
}

}  // namespace
