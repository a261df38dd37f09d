#pragma once
// Shared set-up of the tween tests: a clean loop, and a float to animate.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/EngineSystems.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallEngineSystems();  // the tweens step in the frame, as in the game
        Application::Instance().ResetForTests();
    }
    void TearDown() override { Application::Instance().ResetForTests(); }

    static void Frames(int n) { Application::Instance().StepFrames(n); }

    // A linear tween of `value` (no target) to `end`.
    Tween ValueTo(float end, float duration) {
        return Tweens::To(nullptr, [this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    float value = 0;
};

}  // namespace engine::testing
