// A translucent bar over the table, as drawn by the software renderer: it must
// show one even colour all along, over the tiles and over the gaps between
// them (where it used to show light stripes, and bright dots where a diagonal
// crosses the corners of four tiles), while the letters stay on top of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"
#include "support/Picture.h"
#include "support/SelectionTestScene.h"

namespace {

using engine::Vec2;
using testsupport::At;

// Every direction a word can lie in, each on its own table.
struct BarCase {
    const char* name;
    testsupport::WordPlacement word;
};
void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }

Level SevenBySeven(const testsupport::WordPlacement& word) {
    return testsupport::LevelWithWords(
        {"ABCDEFG", "HIJKLMN", "OPQRSTU", "VWXYZAB", "CDEFGHI", "JKLMNOP", "QRSTUVW"}, {word});
}

std::vector<At> Path(const testsupport::WordPlacement& w) {
    const LevelWord word = testsupport::MakeWord(w);
    std::vector<At> path;
    for (const Vec2& c : word.CoordinatesdInGrid) path.push_back({static_cast<int>(c.x), static_cast<int>(c.y)});
    return path;
}

struct Spread {
    int r = 0, g = 0, b = 0;
    int Largest() const { return std::max({r, g, b}); }
};

class BarSmoothness : public testsupport::SelectionSceneTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarSmoothness, ABarShowsOneEvenColourOverTilesAndGaps) {
    layoutOverride = testsupport::GridSceneLayout{};  // the game's tiles, gaps and padding
    const BarCase& c = GetParam();
    LoadSelection(SevenBySeven(c.word));
    testsupport::FindsListedWords controller(*scene.utility);
    const std::vector<At> path = Path(c.word);
    Drag(path);
    const std::vector<engine::GameObject*> bars = Bars();
    ASSERT_EQ(bars.size(), 1u) << "the word keeps its bar";

    // Only the tiles and the bar: the letters would break the run of pixels.
    for (const auto& child : scene.grid->Children())
        if (child->GetComponent<CellManager>()) child->Child(0)->SetActive(false);
    const auto file = std::filesystem::temp_directory_path() / ("letterloom_bar_" + std::string(c.name) + ".png");
    ASSERT_TRUE(engine::ui::Screenshot(file.string()));
    const testsupport::Picture shot(file.string());
    std::filesystem::remove(file);
    ASSERT_TRUE(shot.ok());

    // Walk the bar from the first letter's centre to the last one's, along its
    // middle and two lines either side of it, a pixel at a time.
    const Vec2 first = PointOf(path.front()), last = PointOf(path.back());
    Vec2 corners[4];
    bars.front()->transform().GetWorldCorners(corners);
    const engine::Affine2D toScreen = engine::ScreenFromWorld();
    const float thickness = (toScreen.Apply(corners[3]) - toScreen.Apply(corners[0])).Length();
    const Vec2 along = (last - first) * (1 / (last - first).Length());
    const Vec2 across{-along.y, along.x};
    const float length = (last - first).Length();
    const testsupport::Rgb reference = shot.At(static_cast<int>(first.x), static_cast<int>(first.y));
    EXPECT_LT(std::min({reference.r, reference.g, reference.b}), 235) << "the bar's colour shows";
    for (const float side : {-0.3f, 0.0f, 0.3f}) {
        SCOPED_TRACE("line at " + std::to_string(side) + " of the thickness");
        Spread spread;
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (float t = 0; t <= length; t += 1) {
            const Vec2 p = first + along * t + across * (side * thickness);
            const testsupport::Rgb px = shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
            const int channels[3] = {px.r, px.g, px.b};
            for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], channels[k]), hi[k] = std::max(hi[k], channels[k]);
        }
        spread = {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
        EXPECT_LE(spread.Largest(), 2) << "colour varies by " << spread.r << ", " << spread.g << ", " << spread.b;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, BarSmoothness,
    ::testing::Values(BarCase{"AlongARow", {"HIJKL", {1, 0}, {1, 4}}},
                      BarCase{"DownAColumn", {"JQXEL", {1, 2}, {5, 2}}},
                      BarCase{"DownTheDiagonal", {"AIQYG", {0, 0}, {4, 4}}},
                      BarCase{"UpTheOtherDiagonal", {"QKEYSM", {6, 0}, {1, 5}}}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

}  // namespace
