// The "already found" toast of the real "GameScene" stops a tenth of the
// screen down on a small and a large phone alike, clear of the top bar's
// buttons and counters.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/platform/Display.h"
#include "progress/GameDataUtility.h"

namespace scenesplay {
namespace {

// Drags over the same hidden word twice in a real level and measures where the resulting toast
// comes to rest, once per screen size. The setup step fixes the size and chooses a level with a
// hidden word, which the test body relies on when it takes the first one. The toast's screen
// rectangle is then checked against a tenth of the height and against the three top bar parts.
bool Overlap(const engine::PixelRect& a, const engine::PixelRect& b) {
    // Strict comparisons mean that rectangles which only share an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The first shipped English level with a hidden word.
std::string LevelWithAHiddenWord() {
    for (const std::string& name : GameData::Shared().Classic().gameLevelsNames()) {
        const Level level =
            testsupport::LevelFromResource(GameDataUtility::GetLevelsPathBasedOnLanguage(LangCode::EN) + "/" + name);
        for (const LevelWord& w : level.Words)
            if (w.Availability == WordStatus::Hidden) return name;
    }
    // An ASSERT cannot be used in a function that returns a string, so the failure is recorded and
    // an empty name handed back.
    ADD_FAILURE() << "no level with a hidden word";
    return "";
}

struct ToastScreenSize {
    const char* name;
    int width, height;
};
void PrintTo(const ToastScreenSize& s, std::ostream* out) { *out << s.name; }

class ToastPlace : public ::testing::TestWithParam<ToastScreenSize> {};

TEST_P(ToastPlace, StopsATenthDownClearOfTheTopBar) {
    const ToastScreenSize& size = GetParam();
    GameSceneFixture game([&] {
        engine::Display::SetSize(size.width, size.height);
        GameData::Shared().Classic().SetCurrentLevelName(LevelWithAHiddenWord());
        ASSERT_TRUE(GameDataUtility::SaveGameData());
    });
    const LevelWord hidden = game.HiddenWords().front();
    game.Drag(hidden);
    game.Advance(1.0);
    game.Drag(hidden);  // again: the toast
    game.Advance(0.6);  // past its slide in
    engine::GameObject* canvas = game.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    const std::vector<GenericMessageBox*> toasts = canvas->GetComponentsInChildren<GenericMessageBox>();
    ASSERT_EQ(toasts.size(), 1u);
    const engine::PixelRect toast = engine::ui::ScreenRect(toasts.front()->gameObject());
    // Compares the toast's middle, not its top edge: it must lie within a pixel of 96 on the 960
    // high screen and of 192 on the 1920 high one.
    EXPECT_NEAR(toast.y + toast.height / 2, 0.1f * static_cast<float>(size.height), 1.0f);
    for (const char* part : {"TopBar/BackButton", "TopBar/LevelNumber", "TopBar/StarCounter"}) {
        const engine::PixelRect r = engine::ui::ScreenRect(*game.Find(std::string("Canvas/SafeArea/") + part));
        EXPECT_FALSE(Overlap(toast, r)) << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ToastPlace,
                         ::testing::Values(ToastScreenSize{"SmallPhone540x960", 540, 960},
                                           ToastScreenSize{"Phone1080x1920", 1080, 1920}),
                         [](const ::testing::TestParamInfo<ToastScreenSize>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenesplay
