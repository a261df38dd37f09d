// What the completion looks like: a shipped 10 x 11 level half way through
// its completion animation, the listed words' letters turned into faces and
// the last word's stars still landing on the counter. The faces must show in
// colour where the letters were. With LETTERLOOM_DOCS_DIR set, the picture is
// also written there as completion-faces.png.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "SequenceFixture.h"
#include "support/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"
#include "grid/CellManager.h"
#include "grid/LevelColorPallet.h"

namespace sequencetest {
namespace {

constexpr engine::Color kInk{0.17f, 0.16f, 0.29f, 1};
constexpr engine::Color kPill{1, 1, 1, 1};

// Warm, saturated pixels (the faces' yellow) inside the rectangle.
int WarmPixels(const testsupport::Picture& picture, const engine::PixelRect& r) {
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x) {
            const testsupport::Rgb c = picture.At(x, y);
            if (c.r > 220 && c.g > 150 && c.b < 90) ++n;
        }
    return n;
}

class CompletionRender : public SequenceTest {
protected:
    void SetUp() override {
        SequenceTest::SetUp();
        engine::Random::Shared().Seed(20240611);
        level = testsupport::LevelFromResource("Levels/Production/EN/Level_100");
        ASSERT_TRUE(level.Table);
        LoadLevel(level);
        DressTheScene();
    }

    // The pieces of a game screen the picture needs around the grid: a title,
    // the star counter as a pill with its star, and the found words' bars.
    void DressTheScene() {
        engine::GameObject& title = scene.canvas->AddChild("Title");
        engine::RectTransform& t = title.transform();
        t.SetAnchors({0, 1}, {0, 1});
        t.SetPivot({0, 0.5f});
        t.SetAnchoredPosition({60, -180});
        t.SetSizeDelta({700, 110});
        engine::Label& label = title.AddComponent<engine::Label>();
        label.SetText("Clothes");
        label.SetFontSize(84);
        label.SetBold(true);
        label.SetColor(kInk);
        label.SetAlignment(engine::TextAnchor::MiddleLeft);

        counter->transform().SetSizeDelta({110, 110});
        engine::GameObject& pill = scene.canvas->AddChild("CounterPill");
        engine::RectTransform& p = pill.transform();
        p.SetAnchors({1, 1}, {1, 1});
        p.SetPivot({0.5f, 0.5f});
        p.SetAnchoredPosition({-220, -180});
        p.SetSizeDelta({300, 120});
        engine::Image& back = pill.AddComponent<engine::Image>();
        back.SetSprite(engine::Sprite::RoundedRect(60));
        back.SetColor(kPill);
        engine::GameObject& count = pill.AddChild("Count");
        count.transform().SetAnchors({0, 0}, {0.62f, 1});
        count.transform().SetOffsetMin({0, 0});
        count.transform().SetOffsetMax({0, 0});
        engine::Label& number = count.AddComponent<engine::Label>();
        number.SetText("38");
        number.SetFontSize(64);
        number.SetBold(true);
        number.SetColor(kInk);
        number.SetAlignment(engine::TextAnchor::MiddleCenter);
        // The counter (with its sparkle) sits over the pill's right end, drawn after it.
        pill.SetSiblingIndex(counter->SiblingIndex());
        counter->transform().SetAnchoredPosition({-140, -180});
        engine::GameObject& icon = counter->AddChild("Icon");
        icon.transform().Stretch();
        engine::Image& star = icon.AddComponent<engine::Image>();
        star.SetSprite(engine::Sprite::FromFile(PlayFx::kStarSprite));
        star.SetPreserveAspect(true);

        const auto& colours = LevelColorPallet::Load().colorsPallet;
        const float thickness = scene.layout->cellSize.x * 0.86f;
        std::size_t n = 0;
        for (const LevelWord& word : level.Words) {
            if (word.Availability == WordStatus::Hidden) continue;
            const auto& c = word.CoordinatesdInGrid;
            const engine::Vec2 a = scene.Cell(int(c.front().x), int(c.front().y))->transform().localPosition().XY();
            const engine::Vec2 b = scene.Cell(int(c.back().x), int(c.back().y))->transform().localPosition().XY();
            engine::GameObject& bar = scene.lineDrawer->AddChild("Bar");
            bar.transform().SetAnchoredPosition((a + b) * 0.5f - scene.grid->transform().rect().Center());
            bar.transform().SetSizeDelta({std::abs(b.x - a.x) + thickness, std::abs(b.y - a.y) + thickness});
            engine::Image& image = bar.AddComponent<engine::Image>();
            image.SetSprite(engine::Sprite::RoundedRect(thickness / 2));
            image.SetColor(colours[n++ % colours.size()]);
            image.SetRaycastTarget(false);
        }
    }

    Level level;
};

TEST_F(CompletionRender, FacesShowWhereTheListedWordsLettersWere) {
    FindLast("CARDIGAN");
    // Full completion 0.15 x 8 + 0.2 = 1.4 s; then 1.3 s into the animation the
    // faces are at their out-back swell and the last stars are landing.
    Seconds(1.4 + 1.3);
    ASSERT_TRUE(ending->AnimationStarted());

    const std::filesystem::path path = std::filesystem::temp_directory_path() / "letterloom_completion_faces.png";
    ASSERT_TRUE(engine::ui::Screenshot(path.string()));
    const testsupport::Picture picture(path.string());
    ASSERT_TRUE(picture.ok());
    for (const LevelWord& word : level.Words) {
        for (const engine::Vec2 c : word.CoordinatesdInGrid) {
            SCOPED_TRACE(word.Word + " " + std::to_string(int(c.x)) + "," + std::to_string(int(c.y)));
            const int warm = WarmPixels(picture, engine::ui::ScreenRect(scene.CellObject(int(c.x), int(c.y))));
            if (word.Availability == WordStatus::Visibile) {
                EXPECT_GT(warm, 200) << "a face in colour";
            }
        }
    }
    // A letter of the hidden TIGHTS that no listed word crosses stays a letter.
    EXPECT_EQ(WarmPixels(picture, engine::ui::ScreenRect(scene.CellObject(2, 3))), 0);
    std::filesystem::remove(path);

    if (const char* docs = std::getenv("LETTERLOOM_DOCS_DIR")) {
        EXPECT_TRUE(engine::ui::Screenshot((std::filesystem::path(docs) / "completion-faces.png").string()));
    }
}

}  // namespace
}  // namespace sequencetest
