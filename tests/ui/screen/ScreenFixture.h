#pragma once
// A headless screen with one canvas (1080 x 1920 reference) and the screen
// watchers forgotten, so every test starts from the screen it sets up.
#include <optional>

#include "support/UiFixture.h"
#include "ui/screen/CanvasHelper.h"

namespace screentest {

class ScreenTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        CanvasHelper::ForgetLastSeenScreen();
        UiFixture::SetUp();
    }
    void TearDown() override {
        UiFixture::TearDown();
        CanvasHelper::ForgetLastSeenScreen();
    }

    // A fresh screen of this size, density and safe-area insets, with the canvas rebuilt.
    void Screen(int width, int height, float dpi = engine::Display::kDefaultDpi,
                std::optional<engine::SafeAreaInsets> insets = std::nullopt) {
        CanvasHelper::ForgetLastSeenScreen();
        Reset(width, height);
        engine::Display::SetSize(width, height, dpi);
        if (insets) engine::Display::SetSafeAreaInsets(*insets);
    }
};

}  // namespace screentest
