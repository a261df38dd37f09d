// Text layout, draw lists and screenshots, all headless.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/fx/ParticleBurst.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "support/UiFixture.h"

namespace engine::testing {
namespace {

TEST(RichText, ParsesTheSupportedTagsAndKeepsTheRest) {
    // The three vectors run in parallel: entry i of bold and coloured describes entry i of spans.
    // Neighbouring text splits where the style changes, while nested tags around one piece of text
    // give a single span with both styles. When the colour is malformed, the opening tag stays as
    // text but its closing tag does not.
    struct Case {
        const char* text;
        std::vector<std::string> spans;
        std::vector<bool> bold;
        std::vector<bool> coloured;
    } cases[] = {
        {"plain", {"plain"}, {false}, {false}},
        {"a <b>bold</b> word", {"a ", "bold", " word"}, {false, true, false}, {false, false, false}},
        {"<color=#FF0000>red</color>!", {"red", "!"}, {false, false}, {true, false}},
        {"<color=#zz0000>x</color>", {"<color=#zz0000>x"}, {false}, {false}},  // a bad colour stays text
        {"1 < 2 <i>", {"1 < 2 <i>"}, {false}, {false}},
        {"<b><color=#00FF00AA>g</color></b>", {"g"}, {true}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto spans = ParseRichText(c.text, true, false);
        // Stops the test on a mismatch, because the loop indexes the expected vectors by the
        // number of parsed spans.
        ASSERT_EQ(spans.size(), c.spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i]);
            EXPECT_EQ(spans[i].bold, c.bold[i]);
            // Checks merely whether a colour is present; its value is checked after the loop.
            EXPECT_EQ(spans[i].color.has_value(), c.coloured[i]);
        }
    }
    // With eight digits the last pair is the alpha: 0xAA is 170, and 170 / 255 is about 0.667.
    EXPECT_EQ(ParseHexColor("#00FF00AA")->a, 0xAA / 255.0f);
    EXPECT_EQ(StripRichText("<b>A</b><color=#112233>B</color>"), "AB");
}

TEST(TextLayoutTest, WrapsBetweenWordsAndSplitsIconsAndEmojiIntoTheirOwnRuns) {
    TextSettings s;
    s.fontSize = 40;
    s.box = {1000, 400};
    s.wrap = true;
    // The box is derived from a measured width, so the test does not depend on the exact widths of
    // the font. "alpha beta" is 10 of the 16 characters, roughly 63 percent, so it fits in 70
    // percent of the line while the third word has to wrap.
    const float oneLine = LayoutText("alpha beta gamma", s).width;
    s.box.x = oneLine * 0.7f;
    const TextLayout wrapped = LayoutText("alpha beta gamma", s);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.width, s.box.x);
    // Without wrapping the narrow box no longer breaks the line, but a newline in the text still
    // does.
    s.wrap = false;
    EXPECT_EQ(LayoutText("alpha beta gamma", s).lineCount, 1);
    EXPECT_EQ(LayoutText("one\ntwo", s).lineCount, 2);

    const TextLayout mixed = LayoutText("Hi \uF005 2 \xF0\x9F\x98\x80", s);
    // The four runs are "Hi ", the icon, " 2 " and the emoji. Spaces stay with the ordinary text,
    // and the checks below index up to 3, so the count must hold first.
    ASSERT_EQ(mixed.runs.size(), 4u);
    EXPECT_EQ(mixed.runs[0].font, "Quicksand");
    EXPECT_EQ(mixed.runs[1].font, kIconFontFamily);
    EXPECT_EQ(mixed.runs[2].text, " 2 ");
    EXPECT_TRUE(mixed.runs[3].emoji);
    // Runs follow each other left to right.
    for (std::size_t i = 1; i < mixed.runs.size(); ++i)
        EXPECT_GE(mixed.runs[i].position.x, mixed.runs[i - 1].position.x + mixed.runs[i - 1].size.x - 0.5f);
}

TEST(TextLayoutTest, BrokenUtf8IsShownNotOverrun) {
    TextSettings s;
    s.box = {500, 100};
    // 0xE2 announces a three-byte character but just one more byte follows. A decoder that took
    // the lead byte at its word would read past the end of the string.
    const std::string broken = std::string("ab") + char(0xE2) + char(0x82);  // cut in the middle of a character
    EXPECT_NO_FATAL_FAILURE(LayoutText(broken, s));
}

TEST(Fonts, TheGameFontIsTheRoundedSans) {
    EXPECT_NE(FontLibrary::Shared().ResolvedFile("Quicksand", true).find("Quicksand-Bold"), std::string::npos);
    // An unknown family falls back to another font file instead of failing. Searching for part of
    // the path keeps the checks independent of the font folder.
    EXPECT_NE(FontLibrary::Shared().ResolvedFile("NoSuchFamilyAnywhere", false).find("DejaVu"), std::string::npos);
}

// One face per font file serves every size: whatever size was asked for in
// between, a size draws and measures the same as the first time.
TEST(Fonts, EachSizeDrawsTheSameWhateverSizesCameBetween) {
    FontLibrary& fonts = FontLibrary::Shared();
    // Returns the size followed by the pixel bytes, so comparing two vectors compares both
    // dimensions and picture. The surface belongs to the caller and is freed here.
    auto pixels = [&](bool bold, int size) {
        SDL_Surface* s = fonts.Render("Quicksand", bold, size, "Ag wq");
        EXPECT_NE(s, nullptr);
        if (!s) return std::vector<std::uint8_t>{};
        std::vector<std::uint8_t> out{static_cast<std::uint8_t>(s->w), static_cast<std::uint8_t>(s->h)};
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            // Rows are stepped by pitch but copied by width times 4 bytes. Any padding at the end
            // of a row is not part of the picture and could make equal pictures differ.
            const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
            out.insert(out.end(), row, row + s->w * 4);
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
        return out;
    };
    // These references are taken before the other sizes are requested; the same requests are
    // repeated at the end and must match them.
    const auto small = pixels(false, 21), smallBold = pixels(true, 21);
    const FontMetrics smallMetrics = fonts.Metrics("Quicksand", false, 21);
    const auto large = pixels(false, 57);
    // 57 / 21 is about 2.7, so asking for more than double leaves room for rounding of the
    // metrics.
    EXPECT_GT(fonts.Metrics("Quicksand", false, 57).height, smallMetrics.height * 2);
    EXPECT_NE(large, small);
    EXPECT_EQ(pixels(true, 44).empty(), false);
    EXPECT_EQ(pixels(false, 21), small);
    EXPECT_EQ(pixels(true, 21), smallBold);
    EXPECT_EQ(fonts.Metrics("Quicksand", false, 21).height, smallMetrics.height);
    // A size measured first after a switch measures what it draws.
    const Vec2 measured = fonts.Measure("Quicksand", false, 33, "Ag wq");
    SDL_Surface* drawn = fonts.Render("Quicksand", false, 33, "Ag wq");
    // A failed rendering must end the test here, as the next line reads the surface's width.
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(measured.x, static_cast<float>(drawn->w));
    SDL_FreeSurface(drawn);
}

TEST_F(UiFixture, BestFitShrinksTextUntilItFits) {
    GameObject& o = Child(Root(), "Label", {0, 0}, {300, 60});
    Label& label = o.AddComponent<Label>();
    label.SetText("A rather long caption");
    label.SetFontSize(80);
    label.SetWrap(false);
    label.SetBestFit(true, 10, 80);
    EXPECT_LT(label.usedFontSize(), 80);
    EXPECT_LE(label.layout().width, 300.5f);
    // The preferred width is not limited by the box: it stays above 300 although the fitted layout
    // is within it.
    EXPECT_GT(label.preferredWidth(), 300);
}

TEST_F(UiFixture, BestFitTakesTheLargestSizeThatFits) {
    // Against every size tried in turn: the largest that fits the box, or
    // the smallest bound when none does, for short, long, wrapped and bold
    // texts in boxes of many shapes.
    struct Text {
        const char* text;
        bool wrap, bold;
    } const texts[] = {
        {"OK", false, true},
        {"A rather long caption", false, false},
        {"We use some data to show ads and improve the game.", true, false},
        {"Line one\nLine two\nand three", true, true},
    };
    // The last pair allows a single size, so the answer must be 12 whether or not the text fits.
    struct Bounds {
        int min, max;
    } const bounds[] = {{10, 80}, {28, 44}, {12, 12}};
    GameObject& fitted = Child(Root(), "Fitted", {0, 0}, {100, 100});
    GameObject& fixed = Child(Root(), "Fixed", {0, 0}, {100, 100});
    Label& label = fitted.AddComponent<Label>();
    // This label never gets best fit, so its layout uses exactly the size it is given and can
    // serve as the reference for the other one.
    Label& oracle = fixed.AddComponent<Label>();
    for (const Text& t : texts)
        for (const Bounds& b : bounds)
            for (const Vec2 box : {Vec2{40, 20}, Vec2{120, 50}, Vec2{300, 60}, Vec2{300, 200}, Vec2{600, 90}, Vec2{90, 400}}) {
                SCOPED_TRACE(std::string(t.text) + " in " + std::to_string(box.x) + " x " + std::to_string(box.y) +
                             ", sizes " + std::to_string(b.min) + "-" + std::to_string(b.max));
                for (Label* l : {&label, &oracle}) {
                    l->transform().SetSizeDelta(box);
                    l->SetText(t.text);
                    l->SetWrap(t.wrap);
                    l->SetBold(t.bold);
                }
                label.SetFontSize(static_cast<float>(b.max));
                label.SetBestFit(true, b.min, b.max);
                // Starting from the lower bound covers the case where nothing fits: with bounds 28
                // to 44 and a box too small for all of them, 28 is expected.
                int expected = b.min;
                // Tries the whole range instead of stopping at the first size that fails, so the
                // result is the largest fitting size even if a smaller one did not fit.
                for (int size = b.min; size <= b.max; ++size) {
                    oracle.SetFontSize(static_cast<float>(size));
                    const TextLayout& l = oracle.layout();
                    // Half a unit of slack on both axes; a text at most 300.5 wide still counts as
                    // fitting a box of 300.
                    if (l.width <= box.x + 0.5f && l.height <= box.y + 0.5f) expected = size;
                }
                EXPECT_EQ(label.usedFontSize(), expected);
            }
}

TEST_F(UiFixture, DrawListFollowsHierarchyOrderAndGroupAlpha) {
    GameObject& a = Child(Root(), "A", {0, 0}, {100, 100});
    a.AddComponent<Image>().SetColor({1, 0, 0, 1});
    GameObject& b = Child(Root(), "B", {0, 0}, {100, 100});
    // The circle needs another texture kind than the plain image, so the two objects cannot share
    // a batch and their order shows in the batch list.
    b.AddComponent<Image>().SetSprite(Sprite::Circle());
    b.AddComponent<CanvasGroup>().alpha = 0.5f;
    DrawList list;
    ui::BuildDrawList(list);
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].texture.kind, TextureKind::None);
    EXPECT_EQ(list.batches()[1].texture.kind, TextureKind::Circle);
    // firstVertex indexes the vertex array of the whole list. The opaque image under a group alpha
    // of 0.5 ends up with 1 x 0.5 = 0.5 in its vertices.
    EXPECT_FLOAT_EQ(list.vertices()[static_cast<std::size_t>(list.batches()[1].firstVertex)].color.a, 0.5f);
    b.SetActive(false);
    // The same list is passed again and must be rebuilt, not added to: appending would leave 2 + 1
    // = 3 batches instead of 1.
    ui::BuildDrawList(list);
    EXPECT_EQ(list.batches().size(), 1u);
}

TEST_F(UiFixture, FilledImagesDrawOnlyTheirPart) {
    GameObject& o = Child(Root(), "Bar", {0, 0}, {200, 50});
    Image& bar = o.AddComponent<Image>();
    bar.SetType(ImageType::Filled);
    bar.SetFillAmount(0.25f);
    DrawList list;
    ui::BuildDrawList(list);
    ASSERT_EQ(list.vertices().size(), 4u);
    // A quarter of the 200 wide bar is 50, measured between two corners of the single quad.
    EXPECT_NEAR(list.vertices()[1].position.x - list.vertices()[0].position.x, 50, 0.01f);
    bar.SetFillMethod(FillMethod::Radial360);
    // A fill of zero yields no batch at all, rather than a batch with an empty shape.
    bar.SetFillAmount(0);
    ui::BuildDrawList(list);
    EXPECT_TRUE(list.batches().empty());
    bar.SetFillAmount(2.0f);  // clamped
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
}

TEST_F(UiFixture, ParticleBurstEmitsAtOnceAndEndsWithItsLastParticle) {
    GameObject& o = Child(Root(), "Burst", {0, 0}, {10, 10});
    ParticleBurst& burst = o.AddComponent<ParticleBurst>();
    burst.SetBurst(50);
    burst.lifetime = 0.5f;
    burst.Play();
    // All 50 particles exist straight after Play, before any frame has been stepped.
    EXPECT_EQ(burst.particleCount(), 50);
    EXPECT_TRUE(Application::Instance().IsBusy());
    // A step of 0.6 seconds passes the lifetime of 0.5, so the last particle dies, the burst stops
    // and the application is no longer busy.
    Application::Instance().StepSeconds(0.6);
    EXPECT_EQ(burst.particleCount(), 0);
    EXPECT_TRUE(burst.isStopped());
    EXPECT_FALSE(Application::Instance().IsBusy());
}

TEST_F(UiFixture, ScreenshotWritesAPngHeadless) {
    GameObject& o = Child(Root(), "Red", {0, 0}, {200, 200});
    o.AddComponent<Image>().SetColor({1, 0, 0, 1});
    // Placed 300 away from the red square, which reaches 100 from the centre, so the text cannot
    // cover the pixel sampled below.
    Child(Root(), "Text", {0, 300}, {600, 100}).AddComponent<Label>().SetText("Screenshot \uF005 \xF0\x9F\x98\x80");
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "letterloom_ui_shot.png";
    // Removes a leftover from an earlier run, which could otherwise pass for the new screenshot.
    std::filesystem::remove(path);
    ASSERT_TRUE(ui::Screenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // Converting to a known format lets a pixel be read as one 32-bit value, whatever format the
    // PNG loader chose.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(argb->w, 1080);
    EXPECT_EQ(argb->h, 1920);
    const auto* pixels = static_cast<const std::uint32_t*>(argb->pixels);
    // Samples the centre, x 540 and y 960. Pitch is in bytes, so dividing by 4 gives pixels per
    // row; the mask drops the alpha and leaves pure red.
    EXPECT_EQ(pixels[960 * (argb->pitch / 4) + 540] & 0xFFFFFFu, 0xFF0000u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    // A folder that does not exist must be reported by the return value.
    EXPECT_FALSE(ui::Screenshot("/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace engine::testing
