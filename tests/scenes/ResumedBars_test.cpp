// A level resumed from its save draws its bars back while the opening pops
// the table in from nothing: each bar must still lie along its word, from
// behind the first letter to past the last, on a small and a large phone and
// on a window on its side.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Display.h"
#include "engine/ui/UiTree.h"
#include "progress/GameDataUtility.h"

namespace scenesplay {
namespace {

using engine::Vec2;

bool Straight(const LevelWord& w, bool diagonal) {
    const Vec2 d = w.CoordinatesdInGrid.back() - w.CoordinatesdInGrid.front();
    return (d.x != 0 && d.y != 0) == diagonal;
}

// The first shipped English level whose listed words, all but its last one,
// lie along rows or columns and diagonals both.
std::string LevelWithStraightAndDiagonalWords() {
    for (const std::string& name : GameData::Shared().Classic().gameLevelsNames()) {
        const Level level =
            testsupport::LevelFromResource(GameDataUtility::GetLevelsPathBasedOnLanguage(LangCode::EN) + "/" + name);
        std::vector<LevelWord> listed;
        for (const LevelWord& w : level.Words)
            if (w.Availability != WordStatus::Hidden) listed.push_back(w);
        if (listed.size() < 3) continue;
        listed.pop_back();
        bool straight = false, diagonal = false;
        for (const LevelWord& w : listed) (Straight(w, true) ? diagonal : straight) = true;
        if (straight && diagonal) return name;
    }
    ADD_FAILURE() << "no level with straight and diagonal words";
    return "";
}

// Saves the player on `levelName` with every listed word but the last found.
std::vector<LevelWord> SaveAllButTheLastFound(const std::string& levelName) {
    GameData& data = GameData::Shared();
    data.Classic().SetCurrentLevelName(levelName);
    EXPECT_TRUE(GameDataUtility::SaveGameData());
    EXPECT_TRUE(GameDataUtility::LoadLevel(levelName));
    GameplayData& level = GameplayData::Shared();
    std::vector<LevelWord> listed;
    for (const LevelWord& w : level.Words)
        if (w.Availability != WordStatus::Hidden) listed.push_back(w);
    listed.pop_back();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        level.UsedDidFoundAWord(listed[i]);
        level.ColorUsed({0.2f + 0.1f * static_cast<float>(i), 0.5f, 0.8f, 0.6f});
    }
    EXPECT_TRUE(GameDataUtility::SaveLevelData());
    return listed;
}

// A bar as drawn: its axis from start to end and its thickness, screen pixels.
struct BarOnScreen {
    Vec2 start, end;
    float thickness = 0;
};
BarOnScreen OnScreen(const engine::GameObject& bar) {
    Vec2 c[4];
    bar.transform().GetWorldCorners(c);  // lower-left, upper-left, upper-right, lower-right
    const engine::Affine2D toScreen = engine::ScreenFromWorld();
    for (Vec2& p : c) p = toScreen.Apply(p);
    // The bar's length runs up its own height, from its lower edge.
    return {(c[0] + c[3]) * 0.5f, (c[1] + c[2]) * 0.5f, (c[3] - c[0]).Length()};
}

struct ScreenSize {
    const char* name;
    int width, height;
};
void PrintTo(const ScreenSize& s, std::ostream* out) { *out << s.name; }

class ResumedBars : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(ResumedBars, EachBarLiesAlongItsWordFromFirstToLastLetter) {
    const std::string name = LevelWithStraightAndDiagonalWords();
    ASSERT_FALSE(name.empty());
    std::vector<LevelWord> found;
    GameSceneFixture game([&] {
        engine::Display::SetSize(GetParam().width, GetParam().height);
        found = SaveAllButTheLastFound(name);
    });
    const std::vector<engine::GameObject*> bars = game.Bars();
    ASSERT_EQ(bars.size(), found.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const LevelWord& word = found[i];
        SCOPED_TRACE(word.Word);
        const BarOnScreen bar = OnScreen(*bars[i]);
        const Vec2 axis = bar.end - bar.start;
        const float length = axis.Length();
        ASSERT_GT(length, 0);
        const Vec2 along = axis * (1 / length);
        const Vec2 first = engine::ui::ScreenCenter(*game.CellObject(word.CoordinatesdInGrid.front()));
        const Vec2 second = engine::ui::ScreenCenter(*game.CellObject(word.CoordinatesdInGrid[1]));
        const float step = (second - first).Length();
        // Every letter sits on the bar's middle line, in letter order along it.
        float previous = -1;
        for (const Vec2& at : word.CoordinatesdInGrid) {
            const Vec2 d = engine::ui::ScreenCenter(*game.CellObject(at)) - bar.start;
            const float u = d.x * along.x + d.y * along.y;
            const float v = d.x * along.y - d.y * along.x;
            EXPECT_NEAR(v, 0, 1.0f) << "letter off the bar's middle";
            EXPECT_GT(u, previous);
            previous = u;
        }
        // The bar reaches a little behind the first letter and past the last.
        const Vec2 toFirst = first - bar.start;
        const float behind = toFirst.x * along.x + toFirst.y * along.y;
        const float past = length - previous;
        EXPECT_GT(behind, 0.25f * step);
        EXPECT_LT(behind, 0.6f * step);
        EXPECT_GT(past, 0.25f * step);
        EXPECT_LT(past, 0.6f * step);
        EXPECT_GT(bar.thickness, 0.5f * step / (Straight(word, true) ? std::sqrt(2.0f) : 1.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ResumedBars,
                         ::testing::Values(ScreenSize{"SmallPhone540x960", 540, 960},
                                           ScreenSize{"Phone1080x1920", 1080, 1920},
                                           ScreenSize{"Window900x700", 900, 700}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenesplay
