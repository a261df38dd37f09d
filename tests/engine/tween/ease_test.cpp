/*
 * Checks the easing curves by calling Evaluate directly, with no tween, application or frame
 * involved. A table-driven suite pins the listed curves at their start, middle and end, and with
 * progress outside 0 to 1. The remaining tests look at shape: they sample a curve finely and judge
 * how far it leaves the 0 to 1 band or whether it ever falls back. The tests share nothing but the
 * constant table, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float half;  // value at t = 0.5
};

// Values at the midpoint from the closed forms of the curves.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 0.2928932f}, {Ease::OutSine, 0.7071068f}, {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f}, {Ease::OutQuad, 0.75f}, {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f}, {Ease::OutCubic, 0.875f}, {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f}, {Ease::OutQuart, 0.9375f}, {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f}, {Ease::OutQuint, 0.96875f}, {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f}, {Ease::OutExpo, 0.96875f}, {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 0.1339746f}, {Ease::OutCirc, 0.8660254f}, {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f}, {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f}, {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, StartsAtZeroEndsAtOneAndPassesTheMidpoint) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly, because a tween that finishes has to land on its end value
    // and not merely near it.
    EXPECT_EQ(Evaluate(c.ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1), 1.0f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    // Out of range progress is clamped.
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 2.0f), 1.0f);
}

// The curve's name becomes part of the test name, so EaseName must give a distinct name of
// letters, digits or underscores for each row.
INSTANTIATE_TEST_SUITE_P(AllCurves, EaseValues, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(EaseName(info.param.ease)); });

// Extremes over a fine sampling of (0, 1).
std::pair<float, float> Range(Ease ease, float overshoot = kDefaultOvershoot) {
    // Both limits start at the opposite end, so the first sample already replaces them for a curve
    // that stays inside 0 to 1.
    float lo = 1, hi = 0;
    for (int i = 1; i < 1000; ++i) {
        const float v = Evaluate(ease, static_cast<float>(i) / 1000, overshoot);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

TEST(EaseShapes, BackOvershootsByItsParameter) {
    // The default strength overshoots by about 10%, a smaller one by less.
    EXPECT_NEAR(Range(Ease::OutBack).second, 1.1f, 0.005f);
    EXPECT_NEAR(Range(Ease::InBack).first, -0.1f, 0.005f);
    const float mild = Range(Ease::OutBack, 0.5f).second;
    EXPECT_GT(mild, 1.0f);
    EXPECT_LT(mild, 1.05f);
    // Worked from the back curve 1 + (s+1)u^3 + s*u^2 with s = 0.5 and u = t - 1 = -0.5: 1 -
    // 0.1875 + 0.125 = 0.9375.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0.5f), 0.9375f, 1e-6f);
    // No overshoot at all: a plain cubic.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0), Evaluate(Ease::OutCubic, 0.5f), 1e-6f);
}

TEST(EaseShapes, ElasticSwingsBeyondBothEnds) {
    EXPECT_GT(Range(Ease::OutElastic).second, 1.2f);
    EXPECT_LT(Range(Ease::InElastic).first, -0.2f);
    const auto [lo, hi] = Range(Ease::InOutElastic);
    EXPECT_LT(lo, 0.0f);
    EXPECT_GT(hi, 1.0f);
}

TEST(EaseShapes, BounceTouchesTheEndAndStaysInside) {
    // The first landing of the out-bounce is exactly at t = 1/2.75.
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-6f);
    for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
        const auto [lo, hi] = Range(e);
        EXPECT_GE(lo, 0.0f) << EaseName(e);
        // The upper limit has a little slack for rounding where the curve touches 1; the lower
        // limit has none.
        EXPECT_LE(hi, 1.0f + 1e-6f) << EaseName(e);
    }
}

// Back, elastic and bounce curves are left out because they turn back on the way by design.
TEST(EaseShapes, PlainCurvesAreMonotonic) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                   Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
                   Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo, Ease::OutExpo,
                   Ease::InOutExpo, Ease::InCirc, Ease::OutCirc, Ease::InOutCirc}) {
        float last = 0;
        for (int i = 1; i <= 200; ++i) {
            const float v = Evaluate(e, static_cast<float>(i) / 200);
            // Flat stretches pass, and the slack absorbs float rounding. The assert ends the whole
            // test at the first drop, so later curves are then not checked.
            ASSERT_GE(v, last - 1e-6f) << EaseName(e) << " at " << i;
            last = v;
        }
    }
}

}  // namespace
}  // namespace engine
