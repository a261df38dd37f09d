// The fade through a colour that hides a scene change.
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/WidgetFixture.h"
#include "ui/animations/ScreenTranstion.h"
#include "ui/animations/Transition.h"

namespace {

// The fixture begins in the scene "Widgets". "Next" is registered as a target whose name shows
// when the change has happened.
class TransitionTest : public widgets_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Scenes().Register("Next", [](engine::Scene& scene) { scene.CreateObject("NextRoot"); });
    }

    // The picture's alpha on the given canvas (the current transition's by default).
    static float OverlayAlpha(engine::Ref<engine::GameObject> canvasObject = Transition::canvasObject) {
        // The default argument is evaluated at each call, so it follows whichever transition is
        // current at that moment.
        engine::GameObject* canvas = canvasObject.Get();
        // -1 stands for a missing canvas or picture and cannot be mistaken for a fully clear
        // picture, whose alpha is 0.
        if (!canvas) return -1;
        auto* image = canvas->GetComponentInChildren<engine::RawImage>();
        return image ? image->color().a : -1;
    }
    std::string SceneName() const { return Scenes().ActiveSceneName(); }
};

TEST_F(TransitionTest, BuildsAnOverlayCanvasAboveEverything) {
    ScreenTranstion::PerformTransition("Next", 1, engine::Color{0.2f, 0.3f, 0.4f, 1});
    engine::GameObject* canvasObject = Transition::canvasObject.Get();
    ASSERT_NE(canvasObject, nullptr);
    EXPECT_EQ(canvasObject->Name(), "TransitionCanvas");
    // The persistent scene outlives a scene change. In the active scene the canvas would go with
    // the load it is meant to cover.
    EXPECT_EQ(&canvasObject->GetScene(), &Scenes().PersistentScene());
    auto* overlayCanvas = canvasObject->GetComponent<engine::Canvas>();
    ASSERT_NE(overlayCanvas, nullptr);
    EXPECT_EQ(overlayCanvas->renderMode(), engine::RenderMode::ScreenSpaceOverlay);

    // The picture first, the transition itself last.
    ASSERT_EQ(canvasObject->ChildCount(), 2u);
    engine::GameObject* picture = canvasObject->Child(0);
    EXPECT_NE(canvasObject->Child(1)->GetComponent<Transition>(), nullptr);
    EXPECT_EQ(canvasObject->Child(1)->Name(), "Transition");
    auto* image = picture->GetComponent<engine::RawImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color().a, 0);
    ASSERT_NE(image->texture(), nullptr);
    // One pixel is enough, since the picture is stretched over the whole canvas, as the size
    // checks below confirm.
    EXPECT_EQ(image->texture()->width(), 1);
    EXPECT_EQ(image->texture()->height(), 1);
    const engine::Color pixel = image->texture()->GetPixel(0, 0);
    EXPECT_NEAR(pixel.r, 0.2f, 0.01f);
    EXPECT_NEAR(pixel.b, 0.4f, 0.01f);

    Frames(1);
    // Being last among the root canvases is what the test takes for lying above the others.
    EXPECT_EQ(engine::Canvas::RootCanvases().back(), overlayCanvas);
    const engine::Rect full = picture->transform().rect();
    EXPECT_FLOAT_EQ(full.width, overlayCanvas->size().x);
    EXPECT_FLOAT_EQ(full.height, overlayCanvas->size().y);
}

TEST_F(TransitionTest, FadesInLoadsBehindTheColourAndFadesOut) {
    // No colour is given here, and the pixel check below shows that it defaults to white.
    ScreenTranstion::PerformTransition("Next", 1);
    // An own copy of the reference, so that the end of the canvas can be checked apart from the
    // static one.
    const engine::Ref<engine::GameObject> canvas = Transition::canvasObject;
    EXPECT_EQ(Transition::canvasObject->GetComponentInChildren<engine::RawImage>()->texture()->GetPixel(0, 0),
              engine::Color::White());

    // The 1 s is split into 30 frames of fading in and 30 of fading out, so alpha moves by 1/30 a
    // frame and 15 frames give 0.5.
    Frames(15);
    EXPECT_NEAR(OverlayAlpha(), 0.5f, 1e-4f);
    Frames(15);  // 0.5 s
    EXPECT_EQ(OverlayAlpha(), 1);
    EXPECT_EQ(SceneName(), "Widgets");  // the load waits for the next frame
    Frames(1);
    EXPECT_EQ(SceneName(), "Next");
    // The frame that loads the scene is also the first of the fade out, so alpha is already one
    // step below 1.
    EXPECT_NEAR(OverlayAlpha(), 1 - 1 / 30.0f, 1e-4f);
    Frames(14);
    EXPECT_NEAR(OverlayAlpha(), 0.5f, 1e-4f);
    Frames(14);
    EXPECT_NEAR(OverlayAlpha(), 1 / 30.0f, 1e-4f);
    Frames(1);  // 1.0 s: clear, and the canvas goes at the end of this very frame
    EXPECT_FALSE(canvas);
    EXPECT_FALSE(Transition::canvasObject);
    EXPECT_EQ(engine::GameObject::Find("TransitionCanvas"), nullptr);
    EXPECT_TRUE(Scenes().PersistentScene().RootObjects().empty());
}

// The first transition covers frames 0 to 60, the second frames 10 to 130. Each must remove its
// own canvas at its own time.
TEST_F(TransitionTest, AnOverlappingTransitionKeepsItsOwnCanvas) {
    Transition::LoadLevel("Next", 1, engine::Color::Black());
    engine::Ref<engine::GameObject> first = Transition::canvasObject;
    Frames(10);
    Transition::LoadLevel("Widgets", 2, engine::Color::Black());
    engine::Ref<engine::GameObject> second = Transition::canvasObject;
    ASSERT_NE(first.Get(), second.Get());

    // 10 + 52 = 62 frames, two past the end of the first. The second is then 52 frames old, and 67
    // + 1 more make its 120.
    Frames(52);  // the first one is over
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    // The static reference has pointed to the second canvas since frame 10, and the end of the
    // first transition must not clear it.
    EXPECT_EQ(Transition::canvasObject.Get(), second.Get());
    Frames(67);
    EXPECT_TRUE(second);
    Frames(1);  // 2 s after it began
    EXPECT_FALSE(second);
    EXPECT_FALSE(Transition::canvasObject);
    // The first transition loads "Next" at its middle, frame 30, and the second loads "Widgets" at
    // frame 70, so the later load decides.
    EXPECT_EQ(SceneName(), "Widgets");
}

TEST_F(TransitionTest, WithoutDurationTheSceneChangesInTheNextFrame) {
    Transition::LoadLevel("Next", 0, engine::Color::White());
    // Even without a fade the call itself does not change the scene; the code that asked for it
    // can finish in the old one.
    EXPECT_EQ(SceneName(), "Widgets");
    Frames(1);
    EXPECT_EQ(SceneName(), "Next");
    EXPECT_FALSE(Transition::canvasObject);
    EXPECT_EQ(engine::GameObject::Find("TransitionCanvas"), nullptr);
}

TEST_F(TransitionTest, AnUnknownSceneIsLoggedAndTheFadeStillEnds) {
    testsupport::LogCapture log;
    ScreenTranstion::PerformTransition("Nowhere", 0.5f);
    // The 0.5 s take 30 frames; ten more leave a margin. A failed load must not leave the screen
    // covered.
    Frames(40);
    EXPECT_EQ(SceneName(), "Widgets");
    EXPECT_TRUE(log.Has("Nowhere"));
    EXPECT_FALSE(Transition::canvasObject);
}

}  // namespace
