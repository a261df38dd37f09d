// Opening animations: where each one starts, its ease, where it ends, and
// closing by playing it backwards from wherever it got to.
#include <gtest/gtest.h>

#include <cmath>

#include "PopupFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Ease.h"

namespace popuptest {
namespace {

constexpr float kDuration = 0.5f;
constexpr float kTolerance = 1e-3f;

// One row per kind of opening: which value is animated, where it starts and along which curve.
// Both parameterised tests run over these rows.
struct AnimationCase {
    const char* name;
    Animation animation;
    // The start: a viewport point's x or y (slides) or scale 0 (push-in).
    enum class Axis { X, Y, Scale } axis;
    float viewport;
    engine::Ease ease;
    float overshoot;
};

// The visible screen spans 0 to 1 in viewport coordinates, so the slides start well outside it.
// PushIn grows from nothing in place, and its viewport entry is not used.
const AnimationCase kAnimations[] = {
    {"LeftToRight", Animation::LeftToRight, AnimationCase::Axis::X, -2.0f, engine::Ease::OutBack, 0.5f},
    {"RigtoToLefet", Animation::RigtoToLefet, AnimationCase::Axis::X, 2.0f, engine::Ease::OutBack, 0.5f},
    {"BottomUp", Animation::BottomUp, AnimationCase::Axis::Y, -1.5f, engine::Ease::OutBack, 0.5f},
    {"UpToBottom", Animation::UpToBottom, AnimationCase::Axis::Y, 1.5f, engine::Ease::OutBack, 0.5f},
    {"PushIn", Animation::PushIn, AnimationCase::Axis::Scale, 0, engine::Ease::OutCirc, engine::kDefaultOvershoot},
};

// The animated value: the world coordinate that slides, or the scale.
float Value(const Popup& popup, AnimationCase::Axis axis) {
    switch (axis) {
        case AnimationCase::Axis::X: return popup.transform().position().x;
        case AnimationCase::Axis::Y: return popup.transform().position().y;
        case AnimationCase::Axis::Scale: return popup.transform().localScale().x;
    }
    // Reached just for a value outside the enumeration; the switch above covers its three members.
    return 0;
}

float StartValue(const AnimationCase& c) {
    // The slide positions are computed through the camera, as world units depend on its view. The
    // 0.5 for the other coordinate is arbitrary, because a single component is read.
    const engine::Camera& camera = engine::Camera::main();
    switch (c.axis) {
        case AnimationCase::Axis::X: return camera.ViewportToWorldPoint({c.viewport, 0.5f, 0}).x;
        case AnimationCase::Axis::Y: return camera.ViewportToWorldPoint({0.5f, c.viewport, 0}).y;
        case AnimationCase::Axis::Scale: return 0;
    }
    return 0;
}

// The bare name, without the "Popup/" under which the template is registered.
inline constexpr PopupName kOffCentre{"OffCentre"};

class OpeningAnimation : public PopupTest, public ::testing::WithParamInterface<AnimationCase> {
protected:
    void SetUp() override {
        // The base comes first because it begins with a reset; the extra template is added to the
        // state it sets up.
        PopupTest::SetUp();
        // Off centre, so that "the other coordinates stay the target's" shows.
        engine::Prefabs::Register("Popup/OffCentre", [](engine::GameObject& root) {
            root.transform().SetSizeDelta({600, 400});
            root.transform().SetAnchoredPosition({120, -240});
            root.AddComponent<PlainPopup>();
        });
    }
};

TEST_P(OpeningAnimation, StartsWhereItsKindSaysEasesAndEndsAtTheTarget) {
    const AnimationCase c = GetParam();
    // Opened with the default options just to learn where the popup rests, then closed and
    // destroyed so that the animated one opens alone.
    Popup* reference = Manager().OpenPopup(kOffCentre);
    const engine::Vec3 target = reference->transform().position();
    Manager().ClosePopup(*reference, true);
    // Slides end at the target's own coordinate, the push-in at full scale.
    const float end = c.axis == AnimationCase::Axis::X ? target.x : c.axis == AnimationCase::Axis::Y ? target.y : 1.0f;

    Popup* popup = Manager().OpenPopup(kOffCentre, {.animation = c.animation, .duration = kDuration});
    ASSERT_TRUE(popup->tween) << "the opening is kept for the close";
    const float start = StartValue(c);
    // No frame has run yet, so the popup must already be at its start when OpenPopup returns.
    // Otherwise it would show for a moment at its target.
    EXPECT_NEAR(Value(*popup, c.axis), start, kTolerance);
    const engine::Vec3 p = popup->transform().position();
    if (c.axis == AnimationCase::Axis::X) {
        EXPECT_NEAR(p.y, target.y, kTolerance);
    }
    if (c.axis == AnimationCase::Axis::Y) {
        EXPECT_NEAR(p.x, target.x, kTolerance);
    }

    // Halfway through: the standard curve with its overshoot.
    Seconds(kDuration / 2);
    // With the usual OutBack formula and an overshoot of 0.5, half the time gives 1 - 1.5 * 0.125
    // + 0.5 * 0.25 = 0.9375, so the popup is nearly there. The tolerance is wider here because the
    // value is changing.
    const float halfway = start + (end - start) * engine::Evaluate(c.ease, 0.5f, c.overshoot);
    EXPECT_NEAR(Value(*popup, c.axis), halfway, 1e-2f);

    Seconds(kDuration / 2);
    EXPECT_NEAR(Value(*popup, c.axis), end, kTolerance);
    EXPECT_NEAR(popup->transform().position().x, target.x, kTolerance);
    EXPECT_NEAR(popup->transform().position().y, target.y, kTolerance);
    // Half a second after the end the tween must still exist, since closing plays this same tween
    // backwards.
    Frames(30);
    EXPECT_TRUE(popup->tween) << "not killed when it ends";
}

TEST_P(OpeningAnimation, ClosingPlaysTheOpeningBackwardsToItsStart) {
    const AnimationCase c = GetParam();
    Popup* popup = Manager().OpenPopup(kOffCentre, {.animation = c.animation, .duration = kDuration});
    engine::Ref<engine::GameObject> object(&popup->gameObject());
    // A little longer than the opening, so the close starts from the fully open state and takes
    // the whole duration.
    Seconds(kDuration + 0.1);
    Manager().ClosePopup(*popup, true);
    Seconds(kDuration / 2);
    EXPECT_TRUE(Manager().IsPopupActive()) << "on the stack until it is back at its start";
    Seconds(kDuration / 2 + 0.05);
    EXPECT_FALSE(Manager().IsPopupActive());
    // The notice comes once, when the stack has emptied, and the object goes because the close
    // asked for destruction.
    EXPECT_EQ(allRemoved, 1);
    EXPECT_EQ(object.Get(), nullptr);
}

// Names each instance after its row, so a failure reads "LeftToRight" instead of an index. The
// names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(EveryKind, OpeningAnimation, ::testing::ValuesIn(kAnimations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, NoneStartsNothing) {
    Popup* popup = OpenPlain(Animation::None);
    // Called directly as well, because OpenPlain hides the return value: false means that no
    // animation was started.
    EXPECT_FALSE(PopupAnimations::ExecuteAnimation(*popup, Animation::None, 0.7f));
    EXPECT_FALSE(popup->tween);
    EXPECT_EQ(popup->transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(popup->transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(PopupTest, ClosingDuringTheSlideReversesFromWhereItIs) {
    Popup* popup = OpenPlain(Animation::RigtoToLefet, 0.7f);
    const float start = engine::Camera::main().ViewportToWorldPoint({2, 0.5f, 0}).x;
    engine::Ref<engine::GameObject> object(&popup->gameObject());
    // The slide must not have passed its target yet. With an overshoot of 0.5 the usual OutBack
    // curve does so after two thirds of the time, about 0.47 of the 0.7 s, so at 0.4 s the popup
    // is still right of 0.
    Seconds(0.4);  // rewinding takes as long
    const float reached = popup->transform().position().x;
    ASSERT_LT(reached, start);
    ASSERT_GT(reached, 0.0f);

    Manager().ClosePopup(*popup, true);
    Frame();
    const float afterOneFrame = popup->transform().position().x;
    EXPECT_GT(afterOneFrame, reached) << "heads back to the right at once";
    EXPECT_LT(afterOneFrame, start) << "from where it was, not from the end";

    // A second close while it rewinds replaces the pending finish: one finish in all.
    Seconds(0.1);
    // About 0.12 s into a rewind of 0.4 s. At 0.22 s the popup is still on the stack, at 0.52 s it
    // is gone, so the second close neither restarts nor shortens the rewind.
    Manager().CloseCurrentActivePopup(true);
    Seconds(0.1);
    EXPECT_TRUE(Manager().IsPopupActive());
    Seconds(0.3);
    EXPECT_FALSE(Manager().IsPopupActive());
    EXPECT_EQ(allRemoved, 1);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(PopupTest, AClosedPopupStopsItsTweenWhenDestroyed) {
    Popup* popup = OpenPlain(Animation::BottomUp, 0.7f);
    // A copy of the handle, because the popup that holds the original is about to be destroyed.
    engine::Tween tween = popup->tween;
    Seconds(0.2);
    engine::DestroyImmediate(&popup->gameObject());
    EXPECT_FALSE(tween) << "killed, not completed";
    // A full second, longer than the 0.7 s opening. The popup was destroyed without going through
    // the manager's close, so no removal notice is expected.
    Frames(60);
    EXPECT_EQ(allRemoved, 0);
}

}  // namespace
}  // namespace popuptest
